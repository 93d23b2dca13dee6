<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Author</name>
    <message>
        <source>About Tessaline</source>
        <translation>Informazioni su Tessaline</translation>
    </message>
    <message>
        <source>Tessaline %1</source>
        <translation>Tessaline %1</translation>
    </message>
    <message>
        <source>by the Tessaline developers</source>
        <translation>dagli sviluppatori di Tessaline</translation>
    </message>
    <message>
        <source>Questions and ideas are welcome</source>
        <translation>Domande e idee sono benvenute</translation>
    </message>
    <message>
        <source>Visit the Software Index Page for Updates</source>
        <translation>Aggiornamenti sulla pagina del programma</translation>
    </message>
</context>
<context>
    <name>CallWindow</name>
    <message>
        <source>Call Questions</source>
        <translation>Chiama domande</translation>
    </message>
    <message>
        <source>Winning pattern: %1</source>
        <translation>Schema vincente: %1</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Winning pattern</source>
        <translation>Schema vincente</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Shows the question before (Left arrow)</source>
        <translation>Mostra la domanda precedente (freccia sinistra)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Calls the next question (Space or Right arrow)</source>
        <translation>Chiama la domanda successiva (Spazio o freccia destra)</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Mostra risposta</translation>
    </message>
    <message>
        <source>Shows the answer (A)</source>
        <translation>Mostra la risposta (A)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Starts again in a new order, with nothing called</source>
        <translation>Ricomincia in un nuovo ordine, senza domande chiamate</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Shows the window on the whole screen, and back (F11)</source>
        <translation>Porta la finestra a schermo intero e viceversa (F11)</translation>
    </message>
    <message>
        <source>Called</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>%1 was called but is no longer in the question list, so it no longer counts as called.</source>
        <translation>La risposta %1 era stata chiamata, ma non è più nell&apos;elenco delle domande: non conta più come chiamata.</translation>
    </message>
    <message>
        <source>%1 called questions are no longer in the question list, so they no longer count as called: %2.</source>
        <translation>%1 domande chiamate non sono più nell&apos;elenco delle domande, quindi non contano più come chiamate: %2.</translation>
    </message>
    <message>
        <source>The other calls stand.</source>
        <translation>Le altre chiamate restano valide.</translation>
    </message>
    <message>
        <source>Nothing counts as called now.</source>
        <translation>Ora nessuna domanda risulta chiamata.</translation>
    </message>
    <message>
        <source>There are no questions to call.</source>
        <translation>Non ci sono domande da chiamare.</translation>
    </message>
    <message>
        <source>Press Next to call the first question.</source>
        <translation>Premi Avanti per chiamare la prima domanda.</translation>
    </message>
    <message>
        <source>1 question to call</source>
        <translation>1 domanda da chiamare</translation>
    </message>
    <message>
        <source>%1 questions to call</source>
        <translation>%1 domande da chiamare</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Domanda %1 di %2</translation>
    </message>
    <message>
        <source>Nothing called yet</source>
        <translation>Ancora nessuna domanda chiamata</translation>
    </message>
    <message>
        <source>Called, the latest first: %1</source>
        <translation>Chiamate, dalla più recente: %1</translation>
    </message>
    <message>
        <source>Start a new game? The questions called so far will be forgotten.</source>
        <translation>Iniziare una nuova partita? Le domande chiamate finora andranno perse.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running this game: this window only shows it as it was when this copy started.</source>
        <translation>Un’altra copia di Tessaline sta conducendo questa partita: questa finestra la mostra soltanto com’era all’avvio di questa copia.</translation>
    </message>
    <message>
        <source>Called, the latest first: %1, and %2 more</source>
        <translation>Chiamate, l’ultima per prima: %1 e altre %2</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Space or →: next</source>
        <translation>Spazio o →: avanti</translation>
    </message>
    <message>
        <source>←: back</source>
        <translation>←: indietro</translation>
    </message>
    <message>
        <source>A: answer</source>
        <translation>A: risposta</translation>
    </message>
    <message>
        <source>F11 or Esc: leave full screen</source>
        <translation>F11 o Esc: esci da schermo intero</translation>
    </message>
    <message>
        <source>Reads each new question aloud (R)</source>
        <translation>Legge ad alta voce ogni nuova domanda (R)</translation>
    </message>
    <message>
        <source>Read Aloud is off: %1</source>
        <translation>Leggi ad alta voce è disattivato: %1</translation>
    </message>
    <message>
        <source>R: read aloud (on)</source>
        <translation>R: leggi ad alta voce (attivo)</translation>
    </message>
    <message>
        <source>R: read aloud (off)</source>
        <translation>R: leggi ad alta voce (spento)</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Richiesta</translation>
    </message>
    <message>
        <source>J: join code</source>
        <translation>J: codice per partecipare</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Codice per partecipare</translation>
    </message>
</context>
<context>
    <name>CalledBoard</name>
    <message>
        <source>and %L1 more</source>
        <translation>e altre %L1</translation>
    </message>
</context>
<context>
    <name>CardBatch</name>
    <message>
        <source>Card %1 of %2 · Deck %3</source>
        <translation>Cartella %1 di %2 · Mazzo %3</translation>
    </message>
    <message>
        <source>1 of the %1 cards shares a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>1 delle %1 cartelle ha una linea completa in comune con una cartella precedente: l&apos;elenco ha troppe poche domande perché così tante cartelle siano diverse in ogni linea.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards share a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>%1 delle %2 cartelle hanno una linea completa in comune con una cartella precedente: l&apos;elenco ha troppe poche domande perché così tante cartelle siano diverse in ogni linea.</translation>
    </message>
    <message>
        <source>You have not added any questions yet. Click the button labeled Add Questions to create the content for your bingo card.</source>
        <translation>Non hai ancora aggiunto nessuna domanda. Fai clic sul pulsante Aggiungi per creare il contenuto della tua cartella.</translation>
    </message>
    <message>
        <source>To use this feature, you must first enter the number of random bingo cards you would like.</source>
        <translation>Per usare questa funzione devi prima inserire il numero di cartelle casuali che desideri.</translation>
    </message>
    <message>
        <source>Saving cards to the PDF file: %1 of %2 done</source>
        <translation>Salvataggio delle cartelle nel file PDF: %1 di %2 completate</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare le cartelle come &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>there is no Desktop folder.</source>
        <translation>non esiste una cartella Scrivania.</translation>
    </message>
    <message>
        <source>Saving cards as pictures: %1 of %2 done</source>
        <translation>Salvataggio delle cartelle come immagini: %1 di %2 completate</translation>
    </message>
    <message>
        <source>Save Cards as Pictures</source>
        <translation>Salva cartelle come immagini</translation>
    </message>
    <message>
        <source>The cards could not be saved as pictures in &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare le cartelle come immagini in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the folder cannot be written to.</source>
        <translation>non è possibile scrivere nella cartella.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>la cartella non esiste.</translation>
    </message>
    <message>
        <source>One of the pictures&apos; names is already taken in &quot;%1&quot;. Replace that file?</source>
        <translation>Uno dei nomi delle immagini è già usato in &quot;%1&quot;. Sostituire quel file?</translation>
    </message>
    <message>
        <source>%1 of the pictures&apos; names are already taken in &quot;%2&quot;. Replace those files?</source>
        <translation>%1 nomi delle immagini sono già usati in &quot;%2&quot;. Sostituire quei file?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be saved: %2</source>
        <translation>Impossibile salvare l&apos;immagine &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The %1 pictures before it were saved.</source>
        <translation>Le %1 immagini precedenti sono state salvate.</translation>
    </message>
    <message>
        <source>the picture could not be made.</source>
        <translation>non è stato possibile creare l&apos;immagine.</translation>
    </message>
    <message>
        <source>The saving of pictures was stopped: %1 of the %2 cards were saved in &quot;%3&quot;.</source>
        <translation>Il salvataggio delle immagini è stato interrotto: %1 delle %2 cartelle sono state salvate in &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Printing cards: %1 of %2 done</source>
        <translation>Stampa delle cartelle: %1 di %2 completate</translation>
    </message>
    <message>
        <source>There is no default printer to print the cards on. Choose a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Non c&apos;è una stampante predefinita su cui stampare le cartelle. Scegli una stampante predefinita nelle impostazioni delle stampanti del sistema, poi riprova.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards could not be sent to %3.</source>
        <translation>Impossibile inviare %1 delle %2 cartelle %3.</translation>
    </message>
</context>
<context>
    <name>CardLines</name>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>diagonal</source>
        <translation>diagonale</translation>
    </message>
</context>
<context>
    <name>CardPrint</name>
    <message>
        <source>The card could not be sent to %1.</source>
        <translation>Impossibile inviare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>CardVerdict</name>
    <message>
        <source>two lines (both diagonals)</source>
        <translation>due linee (entrambe le diagonali)</translation>
    </message>
    <message>
        <source>two lines (%1 and %2)</source>
        <translation>due linee (%1 e %2)</translation>
    </message>
    <message>
        <source>four corners</source>
        <translation>quattro angoli</translation>
    </message>
    <message>
        <source>both diagonals</source>
        <translation>entrambe le diagonali</translation>
    </message>
    <message>
        <source>full card</source>
        <translation>cartella piena</translation>
    </message>
    <message>
        <source>Bingo: %1</source>
        <translation>Bingo: %1</translation>
    </message>
    <message>
        <source>No bingo: %1 more for %2</source>
        <translation>Niente bingo: ancora %1 per %2</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Cell %1, called</source>
        <translation>Casella %1, chiamata</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Casella %1</translation>
    </message>
    <message>
        <source>The question list is empty. Open the list the deck was dealt from, then check again.</source>
        <translation>L&apos;elenco delle domande è vuoto. Apri l&apos;elenco da cui è stato distribuito il mazzo, poi verifica di nuovo.</translation>
    </message>
    <message>
        <source>Type the deck code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>Digita il codice del mazzo stampato sulla cartella, ad esempio K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deck code. Type the code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>&quot;%1&quot; non è un codice di mazzo. Digita il codice stampato sulla cartella, ad esempio K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>Type the card&apos;s number, as printed on the card.</source>
        <translation>Digita il numero della cartella, così come è stampato su di essa.</translation>
    </message>
    <message>
        <source>Card %1 cannot be checked: only cards 1 to %2 of a deck can be dealt again.</source>
        <translation>Impossibile verificare la cartella %1: di un mazzo si possono ridistribuire solo le cartelle da 1 a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a card number. Type the number printed on the card: cards are numbered from 1.</source>
        <translation>&quot;%1&quot; non è un numero di cartella. Digita il numero stampato sulla cartella: le cartelle sono numerate a partire da 1.</translation>
    </message>
    <message>
        <source>Deck %1 was not dealt from this question list, or the list has changed since it was dealt.</source>
        <translation>Il mazzo %1 non è stato distribuito da questo elenco di domande, oppure l&apos;elenco è cambiato da allora.</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>Verifica cartella</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>Mazzo:</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Cart.:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Card shown</source>
        <translation>Cartella mostrata</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>This deck has an older, eight-character code, which checks the list less well: if the list has changed since the deck was printed, this may not be the printed card.</source>
        <translation>Questo mazzo ha un codice più vecchio, di otto caratteri, che controlla l&apos;elenco in modo meno accurato: se l&apos;elenco è cambiato da quando il mazzo è stato stampato, questa potrebbe non essere la cartella stampata.</translation>
    </message>
    <message>
        <source>Card %1 of deck %2</source>
        <translation>Cartella %1 del mazzo %2</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Cartella %1 · Mazzo %2</translation>
    </message>
    <message>
        <source>Dealing the deck again: card %1 of %2</source>
        <translation>Nuova distribuzione del mazzo: cartella %1 di %2</translation>
    </message>
    <message>
        <source>The question list changed while the card was being dealt. Check again.</source>
        <translation>L&apos;elenco delle domande è cambiato mentre la cartella veniva distribuita. Verifica di nuovo.</translation>
    </message>
    <message>
        <source>Checking stopped: card %1 was not dealt.</source>
        <translation>Verifica interrotta: la cartella %1 non è stata distribuita.</translation>
    </message>
    <message>
        <source>Nothing has been called yet.</source>
        <translation>Non è ancora stata chiamata nessuna domanda.</translation>
    </message>
    <message>
        <source>Type the deck code and the card number printed on the card, then press Check.</source>
        <translation>Digita il codice del mazzo e il numero stampati sulla cartella, poi premi Verifica.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
</context>
<context>
    <name>ChosenFile</name>
    <message>
        <source>%L1 GB</source>
        <translation>%L1 GB</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 MB</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1 byte</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>non è aperto</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Tessaline can read</source>
        <translation>è più grande di %1, più di quanto Tessaline possa leggere</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>You have already started entering questions. You need to press Reset to clear the existing questions before opening a new document.</source>
        <translation>Hai già iniziato a inserire domande. Premi Azzera per cancellare le domande esistenti prima di aprire un nuovo documento.</translation>
    </message>
    <message>
        <source>You have not entered any questions into Tessaline yet.</source>
        <translation>Non hai ancora inserito nessuna domanda in Tessaline.</translation>
    </message>
    <message>
        <source>The file nolonger exists or has been moved.</source>
        <translation>Il file non esiste più o è stato spostato.</translation>
    </message>
    <message>
        <source>Tessaline could not open “%1”: %2.</source>
        <translation>Tessaline non è riuscito ad aprire “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not read “%1”: %2.</source>
        <translation>Tessaline non è riuscito a leggere “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not import “%1”: %2.</source>
        <translation>Tessaline non è riuscito a importare “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not export the questions to “%1”: %2.</source>
        <translation>Tessaline non è riuscito a esportare le domande in “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not save “%1”: %2.</source>
        <translation>Tessaline non è riuscito a salvare “%1”: %2.</translation>
    </message>
    <message>
        <source>Save your file</source>
        <translation>Salva il file</translation>
    </message>
    <message>
        <source>Enter a filename</source>
        <translation>Inserisci un nome file</translation>
    </message>
    <message>
        <source>This file is not the correct type of document. Tessaline cannot read it.</source>
        <translation>Questo file non è del tipo di documento corretto. Tessaline non può leggerlo.</translation>
    </message>
    <message>
        <source>“%1” ends after %2 of the %3 questions it announces. The %2 complete questions have been loaded.</source>
        <translation>“%1” termina dopo %2 delle %3 domande che annuncia. Le %2 domande complete sono state caricate.</translation>
    </message>
    <message>
        <source>Select a Tessaline Document</source>
        <translation>Seleziona un documento di Tessaline</translation>
    </message>
</context>
<context>
    <name>FreeSpaceDialog</name>
    <message>
        <source>Free Space Text</source>
        <translation>Testo della casella libera</translation>
    </message>
    <message>
        <source>The centre cell&apos;s text (empty for the program&apos;s name):</source>
        <translation>Il testo della casella centrale (vuoto per il nome del programma):</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>1 row</source>
        <translation>1 riga</translation>
    </message>
    <message>
        <source>%L1 rows</source>
        <translation>%L1 righe</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Importa domande</translation>
    </message>
    <message>
        <source>%1 will be added to the end of the list from %2.</source>
        <translation>%1 da aggiungere in fondo all&apos;elenco (origine: %2).</translation>
    </message>
    <message>
        <source>%1 with no answer</source>
        <translation>%1 senza risposta</translation>
    </message>
    <message>
        <source>%1 with no question</source>
        <translation>%1 senza domanda</translation>
    </message>
    <message>
        <source>%1 skipped: %2.</source>
        <translation>Da saltare: %1 (%2).</translation>
    </message>
    <message>
        <source>Note: %1 longer than the entry window allows. They are added as they are, as documents keep them.</source>
        <translation>Nota: %1 oltre il limite della finestra di inserimento. Vengono aggiunte così come sono, come le conservano i documenti.</translation>
    </message>
    <message>
        <source>1 row is</source>
        <translation>1 riga è</translation>
    </message>
    <message>
        <source>%L1 rows are</source>
        <translation>%L1 righe sono</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Prime righe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>The first row holds headings</source>
        <translation>La prima riga contiene le intestazioni</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Import Questions...</source>
        <translation>Importa domande...</translation>
    </message>
    <message>
        <source>Export Questions as CSV...</source>
        <translation>Esporta domande in CSV...</translation>
    </message>
    <message>
        <source>Save Cards as Pictures...</source>
        <translation>Salva cartelle come immagini...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Copia cartella</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>About Tessaline...</source>
        <translation>Informazioni su Tessaline...</translation>
    </message>
    <message>
        <source>Number Batch Cards</source>
        <translation>Numera le cartelle in serie</translation>
    </message>
    <message>
        <source>Winning Pattern</source>
        <translation>Schema vincente</translation>
    </message>
    <message>
        <source>Call Questions...</source>
        <translation>Chiama domande...</translation>
    </message>
    <message>
        <source>Check Card...</source>
        <translation>Verifica cartella...</translation>
    </message>
    <message>
        <source>One Card a Sheet</source>
        <translation>Una cartella per foglio</translation>
    </message>
    <message>
        <source>Two Cards a Sheet</source>
        <translation>Due cartelle per foglio</translation>
    </message>
    <message>
        <source>Four Cards a Sheet</source>
        <translation>Quattro cartelle per foglio</translation>
    </message>
    <message>
        <source>Cut Marks</source>
        <translation>Segni di taglio</translation>
    </message>
    <message>
        <source>PDF on Letter Paper</source>
        <translation>PDF su carta Letter</translation>
    </message>
    <message>
        <source>PDF on A4 Paper</source>
        <translation>PDF su carta A4</translation>
    </message>
    <message>
        <source>Free Space Text...</source>
        <translation>Testo della casella libera...</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Linea qualsiasi</translation>
    </message>
    <message>
        <source>Two Lines</source>
        <translation>Due linee</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Quattro angoli</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>Entrambe le diagonali</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Cartella piena</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Impaginazione</translation>
    </message>
    <message>
        <source>One Large Card a Sheet</source>
        <translation>Una cartella grande per foglio</translation>
    </message>
    <message>
        <source>Play on Phones...</source>
        <translation>Gioca sui telefoni...</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>al file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <translation>alla stampante &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped. What you print waits in its queue and comes out once the printer is started again.</source>
        <translation>La stampante &quot;%1&quot; è ferma. Ciò che stampi resta in coda e uscirà non appena la stampante verrà riavviata.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs, so nothing was printed. Let it accept jobs again in the system&apos;s printer settings, then try again.</source>
        <translation>La stampante &quot;%1&quot; non accetta lavori, quindi non è stato stampato nulla. Riattiva l&apos;accettazione dei lavori nelle impostazioni delle stampanti del sistema, poi riprova.</translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <source>Phones</source>
        <translation>Telefoni</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Join link:</source>
        <translation>Link per partecipare:</translation>
    </message>
    <message>
        <source>QR code of the join link</source>
        <translation>Codice QR del link per partecipare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Richiesta</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Accept Verdict</source>
        <translation>Accetta il verdetto</translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation>Rimuovi giocatore</translation>
    </message>
    <message>
        <source>The game could not be served: %1</source>
        <translation>Non è stato possibile offrire la partita: %1</translation>
    </message>
    <message>
        <source>This computer is on no private network: only a browser on this computer can join.</source>
        <translation>Questo computer non è in nessuna rete privata: può partecipare solo un browser di questo computer.</translation>
    </message>
    <message>
        <source>Players join by scanning the code, or by opening the link, on this network.</source>
        <translation>I giocatori partecipano scansionando il codice o aprendo il link, su questa rete.</translation>
    </message>
    <message>
        <source>Start serves the game to phones on this computer&apos;s network.</source>
        <translation>Avvia offre la partita ai telefoni della rete di questo computer.</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 giocatore</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 giocatori</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 (accepted)</source>
        <translation>%1 (accettato)</translation>
    </message>
</context>
<context>
    <name>PlayServer</name>
    <message>
        <source>Card %1</source>
        <translation>Cartella %1</translation>
    </message>
    <message>
        <source>%1, card %2</source>
        <translation>%1, cartella %2</translation>
    </message>
    <message>
        <source>%1: Bingo, %2</source>
        <translation>%1: bingo, %2</translation>
    </message>
    <message>
        <source>%1: not yet, %2 more for %3</source>
        <translation>%1: non ancora, ne mancano %2 per %3</translation>
    </message>
    <message>
        <source>; 1 cell marked that was not called</source>
        <translation>; 1 casella segnata non è stata chiamata</translation>
    </message>
    <message>
        <source>; %1 cells marked that were not called</source>
        <translation>; %1 caselle segnate non sono state chiamate</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Cartella %1 · Mazzo %2</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
</context>
<context>
    <name>QtSpeaker</name>
    <message>
        <source>no voice</source>
        <translation>nessuna voce</translation>
    </message>
    <message>
        <source>No text-to-speech engine is installed.</source>
        <translation>Non è installato alcun motore di sintesi vocale.</translation>
    </message>
    <message>
        <source>No voice can read aloud here (%1).</source>
        <translation>Nessuna voce può leggere ad alta voce qui (%1).</translation>
    </message>
    <message>
        <source>The voice stopped working: %1</source>
        <translation>La voce ha smesso di funzionare: %1</translation>
    </message>
</context>
<context>
    <name>QuestionSheet</name>
    <message>
        <source>There is currently no data to send to the printer.</source>
        <translation>Al momento non ci sono dati da inviare alla stampante.</translation>
    </message>
    <message>
        <source>Tessaline will only print the first 85 entries. Please contact the maker of Tessaline if you need to print longer lists.</source>
        <translation>Tessaline stampa solo le prime 85 voci. Contatta l&apos;autore di Tessaline se hai bisogno di stampare elenchi più lunghi.</translation>
    </message>
    <message>
        <source>The question list could not be sent to %1.</source>
        <translation>Impossibile inviare l&apos;elenco delle domande %1.</translation>
    </message>
    <message>
        <source>Questions from Tessaline</source>
        <translation>Domande da Tessaline</translation>
    </message>
    <message>
        <source>Topic : %1</source>
        <translation>Argomento: %1</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Reading aloud is not available.</source>
        <translation>La lettura ad alta voce non è disponibile.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetCommands</name>
    <message>
        <source>Import Questions</source>
        <translation>Importa domande</translation>
    </message>
    <message>
        <source>CSV and text files (*.csv *.tsv *.txt)</source>
        <translation>File CSV e di testo (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>The clipboard holds no rows to paste. Copy rows of questions and answers from a spreadsheet, two columns side by side, then paste them into the list.</source>
        <translation>Negli appunti non ci sono righe da incollare. Copia righe di domande e risposte da un foglio di calcolo, in due colonne affiancate, poi incollale nell&apos;elenco.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>appunti</translation>
    </message>
    <message>
        <source>Tessaline could not paste the rows on the clipboard: %1.</source>
        <translation>Tessaline non è riuscito a incollare le righe presenti negli appunti: %1.</translation>
    </message>
    <message>
        <source>The list has no questions to export.</source>
        <translation>L&apos;elenco non contiene domande da esportare.</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Esporta domande in CSV</translation>
    </message>
    <message>
        <source>it is not a text file of questions and answers</source>
        <translation>non è un file di testo con domande e risposte</translation>
    </message>
    <message>
        <source>no row in it has both a question and an answer</source>
        <translation>nessuna riga contiene sia una domanda sia una risposta</translation>
    </message>
    <message>
        <source>the quote that opens on line %1 is never closed</source>
        <translation>le virgolette aperte alla riga %1 non vengono mai chiuse</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Tessaline %1</source>
        <translation>Tessaline %1</translation>
    </message>
    <message>
        <source>Add Questions</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>&lt;-Bingo Card</source>
        <translation>&lt;-Nuova cartella</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Centro: %1</translation>
    </message>
    <message>
        <source>Print Card...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Print List...</source>
        <translation>Stampa lista</translation>
    </message>
    <message>
        <source>Print Random Cards to Default Printer</source>
        <translation>Cartelle casuali alla stampante predefinita</translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation>Numero cartelle:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Crea PDF</translation>
    </message>
    <message>
        <source>Save PDF to Desktop</source>
        <translation>Salva il PDF sulla Scrivania</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>File attuale:</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Domande:</translation>
    </message>
    <message>
        <source>Document Loaded</source>
        <translation>Documento caricato</translation>
    </message>
    <message>
        <source>You have fewer than 25 questions. There will be some duplicates on the Bingo card.</source>
        <translation>Hai meno di 25 domande. Sulla cartella ci saranno alcuni doppioni.</translation>
    </message>
    <message>
        <source>You must have at least one question entered to generate a bingo card.</source>
        <translation>Per generare una cartella devi aver inserito almeno una domanda.</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before closing?</source>
        <translation>Vuoi salvare le modifiche a questo documento prima di chiuderlo?</translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes will be lost. </source>
        <translation>Se non salvi, le modifiche andranno perse. </translation>
    </message>
    <message>
        <source>You have not yet generated a card.</source>
        <translation>Non hai ancora generato una cartella.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running the game. You can look at the game here as it was when this copy started, but not call.</source>
        <translation>Un’altra copia di Tessaline sta conducendo la partita. Puoi guardarla qui com’era all’avvio di questa copia, ma non chiamare.</translation>
    </message>
    <message>
        <source>Look Only</source>
        <translation>Solo guardare</translation>
    </message>
    <message>
        <source>Tessaline could not save the game in “%1”: %2. The game goes on, and is saved as soon as the file can be written again.</source>
        <translation>Tessaline non è riuscito a salvare la partita in «%1»: %2. La partita continua e verrà salvata appena il file potrà essere scritto di nuovo.</translation>
    </message>
</context>
<context>
    <name>WinningPattern</name>
    <message>
        <source>Two Lines</source>
        <translation>Due linee</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Quattro angoli</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>Entrambe le diagonali</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Cartella piena</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Linea qualsiasi</translation>
    </message>
</context>
<context>
    <name>editwindow</name>
    <message>
        <source>Add-&gt;</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit-&gt;</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Question Entry</source>
        <translation>Inserimento domande</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Domanda:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Risposta:</translation>
    </message>
    <message>
        <source>Open Existing...</source>
        <translation>Apri esistente...</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Riga:</translation>
    </message>
    <message>
        <source>You must enter a question and an answer.</source>
        <translation>Devi inserire una domanda e una risposta.</translation>
    </message>
    <message>
        <source>The entry you were editing is no longer in the list. Your text is still in the fields: press Add-&gt; to add it as a new entry.</source>
        <translation>La voce che stavi modificando non è più nell&apos;elenco. Il testo è ancora nei campi: premi Aggiungi per aggiungerlo come nuova voce.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Makes bingo cards for a question game.</source>
        <translation>Crea cartelle di bingo per un gioco a domande.</translation>
    </message>
    <message>
        <source>A question document to open.</source>
        <translation>Un documento di domande da aprire.</translation>
    </message>
</context>
</TS>
