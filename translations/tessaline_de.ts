<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Author</name>
    <message>
        <source>About Tessaline</source>
        <translation>Über Tessaline</translation>
    </message>
    <message>
        <source>Tessaline %1</source>
        <translation>Tessaline %1</translation>
    </message>
    <message>
        <source>by the Tessaline developers</source>
        <translation>von den Tessaline-Entwicklern</translation>
    </message>
    <message>
        <source>Questions and ideas are welcome</source>
        <translation>Fragen und Ideen sind willkommen</translation>
    </message>
    <message>
        <source>Visit the Software Index Page for Updates</source>
        <translation>Programmseite mit Aktualisierungen besuchen</translation>
    </message>
</context>
<context>
    <name>CallWindow</name>
    <message>
        <source>Call Questions</source>
        <translation>Fragen aufrufen</translation>
    </message>
    <message>
        <source>Winning pattern: %1</source>
        <translation>Gewinnmuster: %1</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Winning pattern</source>
        <translation>Gewinnmuster</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Shows the question before (Left arrow)</source>
        <translation>Zeigt die vorige Frage (Pfeil nach links)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Calls the next question (Space or Right arrow)</source>
        <translation>Ruft die nächste Frage auf (Leertaste oder Pfeil nach rechts)</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Antwort zeigen</translation>
    </message>
    <message>
        <source>Shows the answer (A)</source>
        <translation>Zeigt die Antwort (A)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Starts again in a new order, with nothing called</source>
        <translation>Beginnt neu in neuer Reihenfolge, ohne aufgerufene Fragen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Shows the window on the whole screen, and back (F11)</source>
        <translation>Zeigt das Fenster bildschirmfüllend und wieder normal (F11)</translation>
    </message>
    <message>
        <source>Called</source>
        <translation>Aufgerufen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>%1 was called but is no longer in the question list, so it no longer counts as called.</source>
        <translation>%1 wurde aufgerufen, steht aber nicht mehr in der Fragenliste und gilt daher nicht mehr als aufgerufen.</translation>
    </message>
    <message>
        <source>%1 called questions are no longer in the question list, so they no longer count as called: %2.</source>
        <translation>%1 aufgerufene Fragen stehen nicht mehr in der Fragenliste und gelten daher nicht mehr als aufgerufen: %2.</translation>
    </message>
    <message>
        <source>The other calls stand.</source>
        <translation>Die übrigen Aufrufe bleiben bestehen.</translation>
    </message>
    <message>
        <source>Nothing counts as called now.</source>
        <translation>Nun gilt nichts mehr als aufgerufen.</translation>
    </message>
    <message>
        <source>There are no questions to call.</source>
        <translation>Es gibt keine Fragen zum Aufrufen.</translation>
    </message>
    <message>
        <source>Press Next to call the first question.</source>
        <translation>Klicken Sie auf „Weiter“, um die erste Frage aufzurufen.</translation>
    </message>
    <message>
        <source>1 question to call</source>
        <translation>1 Frage zum Aufrufen</translation>
    </message>
    <message>
        <source>%1 questions to call</source>
        <translation>%1 Fragen zum Aufrufen</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>Nothing called yet</source>
        <translation>Noch nichts aufgerufen</translation>
    </message>
    <message>
        <source>Called, the latest first: %1</source>
        <translation>Aufgerufen, die letzte zuerst: %1</translation>
    </message>
    <message>
        <source>Start a new game? The questions called so far will be forgotten.</source>
        <translation>Ein neues Spiel beginnen? Die bisher aufgerufenen Fragen werden vergessen.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running this game: this window only shows it as it was when this copy started.</source>
        <translation>Eine andere Tessaline-Instanz führt dieses Spiel: Dieses Fenster zeigt es nur so, wie es beim Start dieser Instanz war.</translation>
    </message>
    <message>
        <source>Called, the latest first: %1, and %2 more</source>
        <translation>Aufgerufen, die letzte zuerst: %1 und %2 weitere</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Space or →: next</source>
        <translation>Leertaste oder →: weiter</translation>
    </message>
    <message>
        <source>←: back</source>
        <translation>←: zurück</translation>
    </message>
    <message>
        <source>A: answer</source>
        <translation>A: Antwort</translation>
    </message>
    <message>
        <source>F11 or Esc: leave full screen</source>
        <translation>F11 oder Esc: Vollbild verlassen</translation>
    </message>
    <message>
        <source>Reads each new question aloud (R)</source>
        <translation>Liest jede neue Frage vor (R)</translation>
    </message>
    <message>
        <source>Read Aloud is off: %1</source>
        <translation>Vorlesen ist aus: %1</translation>
    </message>
    <message>
        <source>R: read aloud (on)</source>
        <translation>R: vorlesen (an)</translation>
    </message>
    <message>
        <source>R: read aloud (off)</source>
        <translation>R: vorlesen (aus)</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>J: join code</source>
        <translation>J: Beitrittscode</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Beitrittscode</translation>
    </message>
</context>
<context>
    <name>CalledBoard</name>
    <message>
        <source>and %L1 more</source>
        <translation>und %L1 weitere</translation>
    </message>
</context>
<context>
    <name>CardBatch</name>
    <message>
        <source>Card %1 of %2 · Deck %3</source>
        <translation>Karte %1 von %2 · Deck %3</translation>
    </message>
    <message>
        <source>1 of the %1 cards shares a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>1 der %1 Karten hat eine vollständige Linie mit einer früheren Karte gemeinsam: Die Liste hat zu wenige Fragen, als dass sich so viele Karten in jeder Linie unterscheiden könnten.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards share a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>%1 der %2 Karten haben eine vollständige Linie mit einer früheren Karte gemeinsam: Die Liste hat zu wenige Fragen, als dass sich so viele Karten in jeder Linie unterscheiden könnten.</translation>
    </message>
    <message>
        <source>You have not added any questions yet. Click the button labeled Add Questions to create the content for your bingo card.</source>
        <translation>Sie haben noch keine Fragen hinzugefügt. Klicken Sie auf die Schaltfläche „Fragen eingeben“, um den Inhalt Ihrer Bingokarte zu erstellen.</translation>
    </message>
    <message>
        <source>To use this feature, you must first enter the number of random bingo cards you would like.</source>
        <translation>Geben Sie zuerst ein, wie viele zufällige Bingokarten Sie möchten.</translation>
    </message>
    <message>
        <source>Saving cards to the PDF file: %1 of %2 done</source>
        <translation>Karten werden in die PDF-Datei gespeichert: %1 von %2 fertig</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;: %2</source>
        <translation>Die Karten konnten nicht als „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>there is no Desktop folder.</source>
        <translation>Es gibt keinen Schreibtisch-Ordner.</translation>
    </message>
    <message>
        <source>Saving cards as pictures: %1 of %2 done</source>
        <translation>Karten werden als Bilder gespeichert: %1 von %2 fertig</translation>
    </message>
    <message>
        <source>Save Cards as Pictures</source>
        <translation>Karten als Bilder speichern</translation>
    </message>
    <message>
        <source>The cards could not be saved as pictures in &quot;%1&quot;: %2</source>
        <translation>Die Karten konnten nicht als Bilder in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the folder cannot be written to.</source>
        <translation>In den Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>One of the pictures&apos; names is already taken in &quot;%1&quot;. Replace that file?</source>
        <translation>Einer der Bildnamen ist in „%1“ bereits vergeben. Diese Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 of the pictures&apos; names are already taken in &quot;%2&quot;. Replace those files?</source>
        <translation>%1 der Bildnamen sind in „%2“ bereits vergeben. Diese Dateien ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be saved: %2</source>
        <translation>Das Bild „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The %1 pictures before it were saved.</source>
        <translation>Die %1 Bilder davor wurden gespeichert.</translation>
    </message>
    <message>
        <source>the picture could not be made.</source>
        <translation>Das Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The saving of pictures was stopped: %1 of the %2 cards were saved in &quot;%3&quot;.</source>
        <translation>Das Speichern der Bilder wurde abgebrochen: %1 der %2 Karten wurden in „%3“ gespeichert.</translation>
    </message>
    <message>
        <source>Printing cards: %1 of %2 done</source>
        <translation>Karten werden gedruckt: %1 von %2 fertig</translation>
    </message>
    <message>
        <source>There is no default printer to print the cards on. Choose a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Es gibt keinen Standarddrucker für die Karten. Wählen Sie in den Druckereinstellungen des Systems einen Standarddrucker und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards could not be sent to %3.</source>
        <translation>%1 der %2 Karten konnten nicht an %3 gesendet werden.</translation>
    </message>
</context>
<context>
    <name>CardLines</name>
    <message>
        <source>row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>diagonal</source>
        <translation>Diagonale</translation>
    </message>
</context>
<context>
    <name>CardPrint</name>
    <message>
        <source>The card could not be sent to %1.</source>
        <translation>Die Karte konnte nicht an %1 gesendet werden.</translation>
    </message>
</context>
<context>
    <name>CardVerdict</name>
    <message>
        <source>two lines (both diagonals)</source>
        <translation>zwei Linien (beide Diagonalen)</translation>
    </message>
    <message>
        <source>two lines (%1 and %2)</source>
        <translation>zwei Linien (%1 und %2)</translation>
    </message>
    <message>
        <source>four corners</source>
        <translation>vier Ecken</translation>
    </message>
    <message>
        <source>both diagonals</source>
        <translation>beide Diagonalen</translation>
    </message>
    <message>
        <source>full card</source>
        <translation>volle Karte</translation>
    </message>
    <message>
        <source>Bingo: %1</source>
        <translation>Bingo: %1</translation>
    </message>
    <message>
        <source>No bingo: %1 more for %2</source>
        <translation>Kein Bingo: noch %1 für %2</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Cell %1, called</source>
        <translation>Feld %1, aufgerufen</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>The question list is empty. Open the list the deck was dealt from, then check again.</source>
        <translation>Die Fragenliste ist leer. Öffnen Sie die Liste, aus der das Deck erstellt wurde, und prüfen Sie dann erneut.</translation>
    </message>
    <message>
        <source>Type the deck code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>Geben Sie den auf der Karte gedruckten Deck-Code ein, zum Beispiel K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deck code. Type the code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>„%1“ ist kein Deck-Code. Geben Sie den auf der Karte gedruckten Code ein, zum Beispiel K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>Type the card&apos;s number, as printed on the card.</source>
        <translation>Geben Sie die Nummer der Karte ein, wie sie auf der Karte steht.</translation>
    </message>
    <message>
        <source>Card %1 cannot be checked: only cards 1 to %2 of a deck can be dealt again.</source>
        <translation>Karte %1 kann nicht geprüft werden: Nur die Karten 1 bis %2 eines Decks lassen sich erneut erstellen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a card number. Type the number printed on the card: cards are numbered from 1.</source>
        <translation>„%1“ ist keine Kartennummer. Geben Sie die auf der Karte gedruckte Nummer ein: Die Karten sind ab 1 nummeriert.</translation>
    </message>
    <message>
        <source>Deck %1 was not dealt from this question list, or the list has changed since it was dealt.</source>
        <translation>Deck %1 wurde nicht aus dieser Fragenliste erstellt, oder die Liste hat sich seitdem geändert.</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>Karte prüfen</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>Deck:</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Karte:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Card shown</source>
        <translation>Gezeigte Karte</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>This deck has an older, eight-character code, which checks the list less well: if the list has changed since the deck was printed, this may not be the printed card.</source>
        <translation>Dieses Deck hat einen älteren, achtstelligen Code, der die Liste weniger gut prüft: Hat sich die Liste seit dem Druck geändert, ist dies womöglich nicht die gedruckte Karte.</translation>
    </message>
    <message>
        <source>Card %1 of deck %2</source>
        <translation>Karte %1 von Deck %2</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Karte %1 · Deck %2</translation>
    </message>
    <message>
        <source>Dealing the deck again: card %1 of %2</source>
        <translation>Das Deck wird erneut erstellt: Karte %1 von %2</translation>
    </message>
    <message>
        <source>The question list changed while the card was being dealt. Check again.</source>
        <translation>Die Fragenliste hat sich geändert, während die Karte erstellt wurde. Prüfen Sie erneut.</translation>
    </message>
    <message>
        <source>Checking stopped: card %1 was not dealt.</source>
        <translation>Prüfung abgebrochen: Karte %1 wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>Nothing has been called yet.</source>
        <translation>Es wurde noch nichts aufgerufen.</translation>
    </message>
    <message>
        <source>Type the deck code and the card number printed on the card, then press Check.</source>
        <translation>Geben Sie den Deck-Code und die Kartennummer ein, die auf der Karte gedruckt sind, und klicken Sie auf „Prüfen“.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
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
        <translation>%L1 Byte</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>sie ist nicht geöffnet</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Tessaline can read</source>
        <translation>sie ist größer als %1, mehr als Tessaline lesen kann</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>You have already started entering questions. You need to press Reset to clear the existing questions before opening a new document.</source>
        <translation>Sie haben bereits mit der Eingabe von Fragen begonnen. Klicken Sie auf „Leeren“, um die vorhandenen Fragen zu entfernen, bevor Sie ein neues Dokument öffnen.</translation>
    </message>
    <message>
        <source>You have not entered any questions into Tessaline yet.</source>
        <translation>Sie haben noch keine Fragen in Tessaline eingegeben.</translation>
    </message>
    <message>
        <source>The file nolonger exists or has been moved.</source>
        <translation>Die Datei existiert nicht mehr oder wurde verschoben.</translation>
    </message>
    <message>
        <source>Tessaline could not open “%1”: %2.</source>
        <translation>Tessaline konnte „%1“ nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not read “%1”: %2.</source>
        <translation>Tessaline konnte „%1“ nicht lesen: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not import “%1”: %2.</source>
        <translation>Tessaline konnte „%1“ nicht importieren: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not export the questions to “%1”: %2.</source>
        <translation>Tessaline konnte die Fragen nicht nach „%1“ exportieren: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not save “%1”: %2.</source>
        <translation>Tessaline konnte „%1“ nicht speichern: %2.</translation>
    </message>
    <message>
        <source>Save your file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Enter a filename</source>
        <translation>Dateinamen eingeben</translation>
    </message>
    <message>
        <source>This file is not the correct type of document. Tessaline cannot read it.</source>
        <translation>Diese Datei hat nicht den richtigen Dokumenttyp. Tessaline kann sie nicht lesen.</translation>
    </message>
    <message>
        <source>“%1” ends after %2 of the %3 questions it announces. The %2 complete questions have been loaded.</source>
        <translation>„%1“ endet nach %2 der %3 angekündigten Fragen. Die %2 vollständigen Fragen wurden geladen.</translation>
    </message>
    <message>
        <source>Select a Tessaline Document</source>
        <translation>Tessaline-Dokument auswählen</translation>
    </message>
</context>
<context>
    <name>FreeSpaceDialog</name>
    <message>
        <source>Free Space Text</source>
        <translation>Text des Freifelds</translation>
    </message>
    <message>
        <source>The centre cell&apos;s text (empty for the program&apos;s name):</source>
        <translation>Text des mittleren Felds (leer für den Programmnamen):</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%L1 rows</source>
        <translation>%L1 Zeilen</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Fragen importieren</translation>
    </message>
    <message>
        <source>%1 will be added to the end of the list from %2.</source>
        <translation>Aus %2 wird am Ende der Liste angefügt: %1.</translation>
    </message>
    <message>
        <source>%1 with no answer</source>
        <translation>%1 ohne Antwort</translation>
    </message>
    <message>
        <source>%1 with no question</source>
        <translation>%1 ohne Frage</translation>
    </message>
    <message>
        <source>%1 skipped: %2.</source>
        <translation>Übersprungen: %1 (%2).</translation>
    </message>
    <message>
        <source>Note: %1 longer than the entry window allows. They are added as they are, as documents keep them.</source>
        <translation>Hinweis: %1 länger, als das Eingabefenster erlaubt. Sie werden unverändert übernommen, wie Dokumente sie speichern.</translation>
    </message>
    <message>
        <source>1 row is</source>
        <translation>1 Zeile ist</translation>
    </message>
    <message>
        <source>%L1 rows are</source>
        <translation>%L1 Zeilen sind</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Erste Zeilen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>The first row holds headings</source>
        <translation>Die erste Zeile enthält Überschriften</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Import Questions...</source>
        <translation>Fragen importieren...</translation>
    </message>
    <message>
        <source>Export Questions as CSV...</source>
        <translation>Fragen als CSV exportieren...</translation>
    </message>
    <message>
        <source>Save Cards as Pictures...</source>
        <translation>Karten als Bilder speichern...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Karte kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>About Tessaline...</source>
        <translation>Über Tessaline...</translation>
    </message>
    <message>
        <source>Number Batch Cards</source>
        <translation>Serienkarten nummerieren</translation>
    </message>
    <message>
        <source>Winning Pattern</source>
        <translation>Gewinnmuster</translation>
    </message>
    <message>
        <source>Call Questions...</source>
        <translation>Fragen aufrufen...</translation>
    </message>
    <message>
        <source>Check Card...</source>
        <translation>Karte prüfen...</translation>
    </message>
    <message>
        <source>One Card a Sheet</source>
        <translation>Eine Karte pro Blatt</translation>
    </message>
    <message>
        <source>Two Cards a Sheet</source>
        <translation>Zwei Karten pro Blatt</translation>
    </message>
    <message>
        <source>Four Cards a Sheet</source>
        <translation>Vier Karten pro Blatt</translation>
    </message>
    <message>
        <source>Cut Marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>PDF on Letter Paper</source>
        <translation>PDF im Format Letter</translation>
    </message>
    <message>
        <source>PDF on A4 Paper</source>
        <translation>PDF im Format A4</translation>
    </message>
    <message>
        <source>Free Space Text...</source>
        <translation>Text des Freifelds...</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Beliebige Linie</translation>
    </message>
    <message>
        <source>Two Lines</source>
        <translation>Zwei Linien</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Vier Ecken</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>Beide Diagonalen</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Volle Karte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>One Large Card a Sheet</source>
        <translation>Eine große Karte pro Blatt</translation>
    </message>
    <message>
        <source>Play on Phones...</source>
        <translation>Auf Handys spielen...</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>die Datei „%1“</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <translation>den Drucker „%1“</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped. What you print waits in its queue and comes out once the printer is started again.</source>
        <translation>Der Drucker „%1“ ist angehalten. Was Sie drucken, wartet in seiner Warteschlange und wird gedruckt, sobald der Drucker wieder läuft.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs, so nothing was printed. Let it accept jobs again in the system&apos;s printer settings, then try again.</source>
        <translation>Der Drucker „%1“ nimmt keine Aufträge an, daher wurde nichts gedruckt. Lassen Sie ihn in den Druckereinstellungen des Systems wieder Aufträge annehmen und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <source>Phones</source>
        <translation>Handys</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Join link:</source>
        <translation>Beitrittslink:</translation>
    </message>
    <message>
        <source>QR code of the join link</source>
        <translation>QR-Code des Beitrittslinks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Accept Verdict</source>
        <translation>Urteil bestätigen</translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation>Spieler entfernen</translation>
    </message>
    <message>
        <source>The game could not be served: %1</source>
        <translation>Das Spiel konnte nicht bereitgestellt werden: %1</translation>
    </message>
    <message>
        <source>This computer is on no private network: only a browser on this computer can join.</source>
        <translation>Dieser Computer ist in keinem privaten Netzwerk: Nur ein Browser auf diesem Computer kann beitreten.</translation>
    </message>
    <message>
        <source>Players join by scanning the code, or by opening the link, on this network.</source>
        <translation>Spieler treten bei, indem sie den Code scannen oder den Link öffnen, in diesem Netzwerk.</translation>
    </message>
    <message>
        <source>Start serves the game to phones on this computer&apos;s network.</source>
        <translation>Starten stellt das Spiel für Handys im Netzwerk dieses Computers bereit.</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 Spieler</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 (accepted)</source>
        <translation>%1 (bestätigt)</translation>
    </message>
</context>
<context>
    <name>PlayServer</name>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>%1, card %2</source>
        <translation>%1, Karte %2</translation>
    </message>
    <message>
        <source>%1: Bingo, %2</source>
        <translation>%1: Bingo, %2</translation>
    </message>
    <message>
        <source>%1: not yet, %2 more for %3</source>
        <translation>%1: noch nicht, noch %2 für %3</translation>
    </message>
    <message>
        <source>; 1 cell marked that was not called</source>
        <translation>; 1 markiertes Feld wurde nicht aufgerufen</translation>
    </message>
    <message>
        <source>; %1 cells marked that were not called</source>
        <translation>; %1 markierte Felder wurden nicht aufgerufen</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Karte %1 · Deck %2</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
</context>
<context>
    <name>QtSpeaker</name>
    <message>
        <source>no voice</source>
        <translation>keine Stimme</translation>
    </message>
    <message>
        <source>No text-to-speech engine is installed.</source>
        <translation>Es ist keine Sprachausgabe installiert.</translation>
    </message>
    <message>
        <source>No voice can read aloud here (%1).</source>
        <translation>Hier kann keine Stimme vorlesen (%1).</translation>
    </message>
    <message>
        <source>The voice stopped working: %1</source>
        <translation>Die Stimme funktioniert nicht mehr: %1</translation>
    </message>
</context>
<context>
    <name>QuestionSheet</name>
    <message>
        <source>There is currently no data to send to the printer.</source>
        <translation>Derzeit gibt es nichts, was an den Drucker gesendet werden könnte.</translation>
    </message>
    <message>
        <source>Tessaline will only print the first 85 entries. Please contact the maker of Tessaline if you need to print longer lists.</source>
        <translation>Tessaline druckt nur die ersten 85 Einträge. Wenden Sie sich bitte an die Entwickler von Tessaline, wenn Sie längere Listen drucken müssen.</translation>
    </message>
    <message>
        <source>The question list could not be sent to %1.</source>
        <translation>Die Fragenliste konnte nicht an %1 gesendet werden.</translation>
    </message>
    <message>
        <source>Questions from Tessaline</source>
        <translation>Fragen aus Tessaline</translation>
    </message>
    <message>
        <source>Topic : %1</source>
        <translation>Thema: %1</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Reading aloud is not available.</source>
        <translation>Vorlesen ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetCommands</name>
    <message>
        <source>it is not a text file of questions and answers</source>
        <translation>sie ist keine Textdatei mit Fragen und Antworten</translation>
    </message>
    <message>
        <source>no row in it has both a question and an answer</source>
        <translation>keine Zeile darin hat sowohl eine Frage als auch eine Antwort</translation>
    </message>
    <message>
        <source>the quote that opens on line %1 is never closed</source>
        <translation>das in Zeile %1 geöffnete Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Fragen importieren</translation>
    </message>
    <message>
        <source>CSV and text files (*.csv *.tsv *.txt)</source>
        <translation>CSV- und Textdateien (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The clipboard holds no rows to paste. Copy rows of questions and answers from a spreadsheet, two columns side by side, then paste them into the list.</source>
        <translation>Die Zwischenablage enthält keine Zeilen zum Einfügen. Kopieren Sie Zeilen mit Fragen und Antworten aus einer Tabellenkalkulation, zwei Spalten nebeneinander, und fügen Sie sie dann in die Liste ein.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>der Zwischenablage</translation>
    </message>
    <message>
        <source>Tessaline could not paste the rows on the clipboard: %1.</source>
        <translation>Tessaline konnte die Zeilen aus der Zwischenablage nicht einfügen: %1.</translation>
    </message>
    <message>
        <source>The list has no questions to export.</source>
        <translation>Die Liste enthält keine Fragen zum Exportieren.</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Fragen als CSV exportieren</translation>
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
        <translation>Fragen eingeben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>&lt;-Bingo Card</source>
        <translation>&lt;-Bingokarte</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>%1 in der Mitte</translation>
    </message>
    <message>
        <source>Print Card...</source>
        <translation>Karte drucken...</translation>
    </message>
    <message>
        <source>Print List...</source>
        <translation>Liste drucken...</translation>
    </message>
    <message>
        <source>Print Random Cards to Default Printer</source>
        <translation>Zufällige Karten auf dem Standarddrucker drucken</translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation>Anzahl Karten:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Als PDF</translation>
    </message>
    <message>
        <source>Save PDF to Desktop</source>
        <translation>Als PDF auf dem Schreibtisch speichern</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>Aktuelle Datei:</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Fragen:</translation>
    </message>
    <message>
        <source>Document Loaded</source>
        <translation>Dokument geladen</translation>
    </message>
    <message>
        <source>You have fewer than 25 questions. There will be some duplicates on the Bingo card.</source>
        <translation>Sie haben weniger als 25 Fragen. Auf der Bingokarte werden einige doppelt vorkommen.</translation>
    </message>
    <message>
        <source>You must have at least one question entered to generate a bingo card.</source>
        <translation>Sie müssen mindestens eine Frage eingeben, um eine Bingokarte zu erstellen.</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before closing?</source>
        <translation>Möchten Sie die Änderungen an diesem Dokument vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes will be lost. </source>
        <translation>Wenn Sie nicht speichern, gehen Ihre Änderungen verloren. </translation>
    </message>
    <message>
        <source>You have not yet generated a card.</source>
        <translation>Sie haben noch keine Karte erstellt.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running the game. You can look at the game here as it was when this copy started, but not call.</source>
        <translation>Eine andere Tessaline-Instanz führt das Spiel. Sie können es hier so ansehen, wie es beim Start dieser Instanz war, aber keine Fragen aufrufen.</translation>
    </message>
    <message>
        <source>Look Only</source>
        <translation>Nur ansehen</translation>
    </message>
    <message>
        <source>Tessaline could not save the game in “%1”: %2. The game goes on, and is saved as soon as the file can be written again.</source>
        <translation>Tessaline konnte das Spiel nicht in „%1“ speichern: %2. Das Spiel geht weiter und wird gespeichert, sobald die Datei wieder geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>WinningPattern</name>
    <message>
        <source>Two Lines</source>
        <translation>Zwei Linien</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Vier Ecken</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>Beide Diagonalen</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Volle Karte</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Beliebige Linie</translation>
    </message>
</context>
<context>
    <name>editwindow</name>
    <message>
        <source>Add-&gt;</source>
        <translation>Anfügen-&gt;</translation>
    </message>
    <message>
        <source>Edit-&gt;</source>
        <translation>Ändern-&gt;</translation>
    </message>
    <message>
        <source>Question Entry</source>
        <translation>Frageneingabe</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>Open Existing...</source>
        <translation>Vorhandene öffnen...</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>You must enter a question and an answer.</source>
        <translation>Sie müssen eine Frage und eine Antwort eingeben.</translation>
    </message>
    <message>
        <source>The entry you were editing is no longer in the list. Your text is still in the fields: press Add-&gt; to add it as a new entry.</source>
        <translation>Der bearbeitete Eintrag steht nicht mehr in der Liste. Ihr Text ist noch in den Feldern: Klicken Sie auf „Anfügen-&gt;“, um ihn als neuen Eintrag hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Makes bingo cards for a question game.</source>
        <translation>Erstellt Bingokarten für ein Fragespiel.</translation>
    </message>
    <message>
        <source>A question document to open.</source>
        <translation>Ein zu öffnendes Fragendokument.</translation>
    </message>
</context>
</TS>
