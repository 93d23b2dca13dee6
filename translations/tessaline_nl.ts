<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Author</name>
    <message>
        <source>About Tessaline</source>
        <translation>Over Tessaline</translation>
    </message>
    <message>
        <source>Tessaline %1</source>
        <translation>Tessaline %1</translation>
    </message>
    <message>
        <source>by the Tessaline developers</source>
        <translation>door de ontwikkelaars van Tessaline</translation>
    </message>
    <message>
        <source>Questions and ideas are welcome</source>
        <translation>Vragen en ideeën zijn welkom</translation>
    </message>
    <message>
        <source>Visit the Software Index Page for Updates</source>
        <translation>Bezoek de softwarepagina voor updates</translation>
    </message>
</context>
<context>
    <name>CallWindow</name>
    <message>
        <source>Call Questions</source>
        <translation>Vragen afroepen</translation>
    </message>
    <message>
        <source>Winning pattern: %1</source>
        <translation>Winnend patroon: %1</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Winning pattern</source>
        <translation>Winnend patroon</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Shows the question before (Left arrow)</source>
        <translation>Toont de vorige vraag (pijl-links)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Calls the next question (Space or Right arrow)</source>
        <translation>Roept de volgende vraag af (spatiebalk of pijl-rechts)</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Antwoord tonen</translation>
    </message>
    <message>
        <source>Shows the answer (A)</source>
        <translation>Toont het antwoord (A)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Starts again in a new order, with nothing called</source>
        <translation>Begint opnieuw in een nieuwe volgorde, zonder afgeroepen vragen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Shows the window on the whole screen, and back (F11)</source>
        <translation>Toont het venster op het hele scherm, en weer terug (F11)</translation>
    </message>
    <message>
        <source>Called</source>
        <translation>Afgeroepen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>%1 was called but is no longer in the question list, so it no longer counts as called.</source>
        <translation>%1 is afgeroepen, maar staat niet meer in de vragenlijst en telt dus niet meer als afgeroepen.</translation>
    </message>
    <message>
        <source>%1 called questions are no longer in the question list, so they no longer count as called: %2.</source>
        <translation>%1 afgeroepen vragen staan niet meer in de vragenlijst en tellen dus niet meer als afgeroepen: %2.</translation>
    </message>
    <message>
        <source>The other calls stand.</source>
        <translation>De andere afgeroepen vragen blijven gelden.</translation>
    </message>
    <message>
        <source>Nothing counts as called now.</source>
        <translation>Er telt nu niets meer als afgeroepen.</translation>
    </message>
    <message>
        <source>There are no questions to call.</source>
        <translation>Er zijn geen vragen om af te roepen.</translation>
    </message>
    <message>
        <source>Press Next to call the first question.</source>
        <translation>Druk op Volgende om de eerste vraag af te roepen.</translation>
    </message>
    <message>
        <source>1 question to call</source>
        <translation>1 vraag af te roepen</translation>
    </message>
    <message>
        <source>%1 questions to call</source>
        <translation>%1 vragen af te roepen</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Vraag %1 van %2</translation>
    </message>
    <message>
        <source>Nothing called yet</source>
        <translation>Nog niets afgeroepen</translation>
    </message>
    <message>
        <source>Called, the latest first: %1</source>
        <translation>Afgeroepen, de laatste eerst: %1</translation>
    </message>
    <message>
        <source>Start a new game? The questions called so far will be forgotten.</source>
        <translation>Een nieuw spel beginnen? De tot nu toe afgeroepen vragen worden vergeten.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running this game: this window only shows it as it was when this copy started.</source>
        <translation>Een andere kopie van Tessaline leidt dit spel: dit venster toont het alleen zoals het was toen deze kopie startte.</translation>
    </message>
    <message>
        <source>Called, the latest first: %1, and %2 more</source>
        <translation>Afgeroepen, de laatste eerst: %1, en nog %2</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Space or →: next</source>
        <translation>Spatie of →: volgende</translation>
    </message>
    <message>
        <source>←: back</source>
        <translation>←: terug</translation>
    </message>
    <message>
        <source>A: answer</source>
        <translation>A: antwoord</translation>
    </message>
    <message>
        <source>F11 or Esc: leave full screen</source>
        <translation>F11 of Esc: volledig scherm verlaten</translation>
    </message>
    <message>
        <source>Reads each new question aloud (R)</source>
        <translation>Leest elke nieuwe vraag voor (R)</translation>
    </message>
    <message>
        <source>Read Aloud is off: %1</source>
        <translation>Voorlezen staat uit: %1</translation>
    </message>
    <message>
        <source>R: read aloud (on)</source>
        <translation>R: voorlezen (aan)</translation>
    </message>
    <message>
        <source>R: read aloud (off)</source>
        <translation>R: voorlezen (uit)</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>J: join code</source>
        <translation>J: deelnamecode</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Deelnamecode</translation>
    </message>
</context>
<context>
    <name>CalledBoard</name>
    <message>
        <source>and %L1 more</source>
        <translation>en nog %L1</translation>
    </message>
</context>
<context>
    <name>CardBatch</name>
    <message>
        <source>Card %1 of %2 · Deck %3</source>
        <translation>Kaart %1 van %2 · Stapel %3</translation>
    </message>
    <message>
        <source>1 of the %1 cards shares a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>1 van de %1 kaarten heeft een volledige lijn gemeen met een eerdere kaart: de lijst heeft te weinig vragen om zoveel kaarten in elke lijn te laten verschillen.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards share a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>%1 van de %2 kaarten hebben een volledige lijn gemeen met een eerdere kaart: de lijst heeft te weinig vragen om zoveel kaarten in elke lijn te laten verschillen.</translation>
    </message>
    <message>
        <source>You have not added any questions yet. Click the button labeled Add Questions to create the content for your bingo card.</source>
        <translation>U hebt nog geen vragen toegevoegd. Klik op de knop Toevoegen om de inhoud van uw bingokaart te maken.</translation>
    </message>
    <message>
        <source>To use this feature, you must first enter the number of random bingo cards you would like.</source>
        <translation>Om deze functie te gebruiken, moet u eerst invullen hoeveel willekeurige bingokaarten u wilt.</translation>
    </message>
    <message>
        <source>Saving cards to the PDF file: %1 of %2 done</source>
        <translation>Kaarten opslaan in het PDF-bestand: %1 van %2 klaar</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;: %2</source>
        <translation>De kaarten konden niet worden opgeslagen als &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>there is no Desktop folder.</source>
        <translation>er is geen bureaubladmap.</translation>
    </message>
    <message>
        <source>Saving cards as pictures: %1 of %2 done</source>
        <translation>Kaarten opslaan als afbeeldingen: %1 van %2 klaar</translation>
    </message>
    <message>
        <source>Save Cards as Pictures</source>
        <translation>Kaarten opslaan als afbeeldingen</translation>
    </message>
    <message>
        <source>The cards could not be saved as pictures in &quot;%1&quot;: %2</source>
        <translation>De kaarten konden niet als afbeeldingen worden opgeslagen in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the folder cannot be written to.</source>
        <translation>er kan niet in de map worden geschreven.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>de map bestaat niet.</translation>
    </message>
    <message>
        <source>One of the pictures&apos; names is already taken in &quot;%1&quot;. Replace that file?</source>
        <translation>Een van de namen van de afbeeldingen is al in gebruik in &quot;%1&quot;. Dat bestand vervangen?</translation>
    </message>
    <message>
        <source>%1 of the pictures&apos; names are already taken in &quot;%2&quot;. Replace those files?</source>
        <translation>%1 namen van de afbeeldingen zijn al in gebruik in &quot;%2&quot;. Die bestanden vervangen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be saved: %2</source>
        <translation>De afbeelding &quot;%1&quot; kon niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>The %1 pictures before it were saved.</source>
        <translation>De %1 afbeeldingen daarvoor zijn opgeslagen.</translation>
    </message>
    <message>
        <source>the picture could not be made.</source>
        <translation>de afbeelding kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The saving of pictures was stopped: %1 of the %2 cards were saved in &quot;%3&quot;.</source>
        <translation>Het opslaan van afbeeldingen is gestopt: %1 van de %2 kaarten zijn opgeslagen in &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Printing cards: %1 of %2 done</source>
        <translation>Kaarten afdrukken: %1 van %2 klaar</translation>
    </message>
    <message>
        <source>There is no default printer to print the cards on. Choose a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Er is geen standaardprinter om de kaarten op af te drukken. Kies een standaardprinter in de printerinstellingen van het systeem en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards could not be sent to %3.</source>
        <translation>%1 van de %2 kaarten konden niet naar %3 worden verzonden.</translation>
    </message>
</context>
<context>
    <name>CardLines</name>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>diagonal</source>
        <translation>diagonaal</translation>
    </message>
</context>
<context>
    <name>CardPrint</name>
    <message>
        <source>The card could not be sent to %1.</source>
        <translation>De kaart kon niet naar %1 worden verzonden.</translation>
    </message>
</context>
<context>
    <name>CardVerdict</name>
    <message>
        <source>two lines (both diagonals)</source>
        <translation>twee lijnen (beide diagonalen)</translation>
    </message>
    <message>
        <source>two lines (%1 and %2)</source>
        <translation>twee lijnen (%1 en %2)</translation>
    </message>
    <message>
        <source>four corners</source>
        <translation>vier hoeken</translation>
    </message>
    <message>
        <source>both diagonals</source>
        <translation>beide diagonalen</translation>
    </message>
    <message>
        <source>full card</source>
        <translation>volle kaart</translation>
    </message>
    <message>
        <source>Bingo: %1</source>
        <translation>Bingo: %1</translation>
    </message>
    <message>
        <source>No bingo: %1 more for %2</source>
        <translation>Geen bingo: nog %1 voor %2</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Cell %1, called</source>
        <translation>Vak %1, afgeroepen</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Vak %1</translation>
    </message>
    <message>
        <source>The question list is empty. Open the list the deck was dealt from, then check again.</source>
        <translation>De vragenlijst is leeg. Open de lijst waaruit de stapel is gedeeld en kijk de kaart opnieuw na.</translation>
    </message>
    <message>
        <source>Type the deck code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>Typ de stapelcode die op de kaart staat, bijvoorbeeld K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deck code. Type the code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>&quot;%1&quot; is geen stapelcode. Typ de code die op de kaart staat, bijvoorbeeld K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>Type the card&apos;s number, as printed on the card.</source>
        <translation>Typ het nummer van de kaart, zoals het op de kaart staat.</translation>
    </message>
    <message>
        <source>Card %1 cannot be checked: only cards 1 to %2 of a deck can be dealt again.</source>
        <translation>Kaart %1 kan niet worden nagekeken: alleen kaarten 1 tot en met %2 van een stapel kunnen opnieuw worden gedeeld.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a card number. Type the number printed on the card: cards are numbered from 1.</source>
        <translation>&quot;%1&quot; is geen kaartnummer. Typ het nummer dat op de kaart staat: kaarten worden genummerd vanaf 1.</translation>
    </message>
    <message>
        <source>Deck %1 was not dealt from this question list, or the list has changed since it was dealt.</source>
        <translation>Stapel %1 is niet uit deze vragenlijst gedeeld, of de lijst is gewijzigd sinds de stapel werd gedeeld.</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>Kaart controleren</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>Stapel:</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Kaart:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Nakijken</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Card shown</source>
        <translation>Getoonde kaart</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>This deck has an older, eight-character code, which checks the list less well: if the list has changed since the deck was printed, this may not be the printed card.</source>
        <translation>Deze stapel heeft een oudere code van acht tekens, die de lijst minder goed controleert: als de lijst is gewijzigd sinds de stapel werd afgedrukt, is dit mogelijk niet de afgedrukte kaart.</translation>
    </message>
    <message>
        <source>Card %1 of deck %2</source>
        <translation>Kaart %1 van stapel %2</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Kaart %1 · Stapel %2</translation>
    </message>
    <message>
        <source>Dealing the deck again: card %1 of %2</source>
        <translation>De stapel opnieuw delen: kaart %1 van %2</translation>
    </message>
    <message>
        <source>The question list changed while the card was being dealt. Check again.</source>
        <translation>De vragenlijst is gewijzigd terwijl de kaart werd gedeeld. Kijk de kaart opnieuw na.</translation>
    </message>
    <message>
        <source>Checking stopped: card %1 was not dealt.</source>
        <translation>Nakijken gestopt: kaart %1 is niet gedeeld.</translation>
    </message>
    <message>
        <source>Nothing has been called yet.</source>
        <translation>Er is nog niets afgeroepen.</translation>
    </message>
    <message>
        <source>Type the deck code and the card number printed on the card, then press Check.</source>
        <translation>Typ de stapelcode en het kaartnummer die op de kaart staan en klik dan op Nakijken.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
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
        <translation>%L1 bytes</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>het is niet geopend</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Tessaline can read</source>
        <translation>het is groter dan %1, meer dan Tessaline kan lezen</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>You have already started entering questions. You need to press Reset to clear the existing questions before opening a new document.</source>
        <translation>U bent al begonnen met het invoeren van vragen. Druk op Reset om de bestaande vragen te wissen voordat u een nieuw document opent.</translation>
    </message>
    <message>
        <source>You have not entered any questions into Tessaline yet.</source>
        <translation>U hebt nog geen vragen in Tessaline ingevoerd.</translation>
    </message>
    <message>
        <source>The file nolonger exists or has been moved.</source>
        <translation>Het bestand bestaat niet meer of is verplaatst.</translation>
    </message>
    <message>
        <source>Tessaline could not open “%1”: %2.</source>
        <translation>Tessaline kon “%1” niet openen: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not read “%1”: %2.</source>
        <translation>Tessaline kon “%1” niet lezen: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not import “%1”: %2.</source>
        <translation>Tessaline kon “%1” niet importeren: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not export the questions to “%1”: %2.</source>
        <translation>Tessaline kon de vragen niet exporteren naar “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not save “%1”: %2.</source>
        <translation>Tessaline kon “%1” niet opslaan: %2.</translation>
    </message>
    <message>
        <source>Save your file</source>
        <translation>Uw bestand opslaan</translation>
    </message>
    <message>
        <source>Enter a filename</source>
        <translation>Voer een bestandsnaam in</translation>
    </message>
    <message>
        <source>This file is not the correct type of document. Tessaline cannot read it.</source>
        <translation>Dit bestand is niet het juiste type document. Tessaline kan het niet lezen.</translation>
    </message>
    <message>
        <source>“%1” ends after %2 of the %3 questions it announces. The %2 complete questions have been loaded.</source>
        <translation>“%1” houdt op na %2 van de %3 vragen die het aankondigt. De %2 volledige vragen zijn geladen.</translation>
    </message>
    <message>
        <source>Select a Tessaline Document</source>
        <translation>Selecteer een Tessaline-document</translation>
    </message>
</context>
<context>
    <name>FreeSpaceDialog</name>
    <message>
        <source>Free Space Text</source>
        <translation>Tekst van het vrije vak</translation>
    </message>
    <message>
        <source>The centre cell&apos;s text (empty for the program&apos;s name):</source>
        <translation>De tekst van het middelste vak (leeg voor de naam van het programma):</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>1 row</source>
        <translation>1 rij</translation>
    </message>
    <message>
        <source>%L1 rows</source>
        <translation>%L1 rijen</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Vragen importeren</translation>
    </message>
    <message>
        <source>%1 will be added to the end of the list from %2.</source>
        <translation>Toe te voegen aan het einde van de lijst: %1 uit %2.</translation>
    </message>
    <message>
        <source>%1 with no answer</source>
        <translation>%1 zonder antwoord</translation>
    </message>
    <message>
        <source>%1 with no question</source>
        <translation>%1 zonder vraag</translation>
    </message>
    <message>
        <source>%1 skipped: %2.</source>
        <translation>%1 overgeslagen: %2.</translation>
    </message>
    <message>
        <source>Note: %1 longer than the entry window allows. They are added as they are, as documents keep them.</source>
        <translation>Let op: %1 langer dan het invoervenster toestaat. Ze worden toegevoegd zoals ze zijn, zoals documenten ze bewaren.</translation>
    </message>
    <message>
        <source>1 row is</source>
        <translation>1 rij is</translation>
    </message>
    <message>
        <source>%L1 rows are</source>
        <translation>%L1 rijen zijn</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Eerste rijen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>The first row holds headings</source>
        <translation>De eerste regel bevat kopjes</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Import Questions...</source>
        <translation>Vragen importeren...</translation>
    </message>
    <message>
        <source>Export Questions as CSV...</source>
        <translation>Vragen exporteren als CSV...</translation>
    </message>
    <message>
        <source>Save Cards as Pictures...</source>
        <translation>Kaarten opslaan als afbeeldingen...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Kaart kopiëren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>About Tessaline...</source>
        <translation>Over Tessaline...</translation>
    </message>
    <message>
        <source>Number Batch Cards</source>
        <translation>Kaarten in reeks nummeren</translation>
    </message>
    <message>
        <source>Winning Pattern</source>
        <translation>Winnend patroon</translation>
    </message>
    <message>
        <source>Call Questions...</source>
        <translation>Vragen afroepen...</translation>
    </message>
    <message>
        <source>Check Card...</source>
        <translation>Kaart controleren...</translation>
    </message>
    <message>
        <source>One Card a Sheet</source>
        <translation>Eén kaart per vel</translation>
    </message>
    <message>
        <source>Two Cards a Sheet</source>
        <translation>Twee kaarten per vel</translation>
    </message>
    <message>
        <source>Four Cards a Sheet</source>
        <translation>Vier kaarten per vel</translation>
    </message>
    <message>
        <source>Cut Marks</source>
        <translation>Snijtekens</translation>
    </message>
    <message>
        <source>PDF on Letter Paper</source>
        <translation>PDF op Letter-papier</translation>
    </message>
    <message>
        <source>PDF on A4 Paper</source>
        <translation>PDF op A4-papier</translation>
    </message>
    <message>
        <source>Free Space Text...</source>
        <translation>Tekst van het vrije vak...</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Willekeurige lijn</translation>
    </message>
    <message>
        <source>Two Lines</source>
        <translation>Twee lijnen</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Vier hoeken</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>Beide diagonalen</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Volle kaart</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Opmaak</translation>
    </message>
    <message>
        <source>One Large Card a Sheet</source>
        <translation>Eén grote kaart per vel</translation>
    </message>
    <message>
        <source>Play on Phones...</source>
        <translation>Spelen op telefoons...</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>het bestand &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <translation>de printer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped. What you print waits in its queue and comes out once the printer is started again.</source>
        <translation>De printer &quot;%1&quot; is gestopt. Wat u afdrukt, wacht in de wachtrij en komt eruit zodra de printer weer is gestart.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs, so nothing was printed. Let it accept jobs again in the system&apos;s printer settings, then try again.</source>
        <translation>De printer &quot;%1&quot; accepteert geen taken, dus er is niets afgedrukt. Laat de printer weer taken accepteren in de printerinstellingen van het systeem en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <source>Phones</source>
        <translation>Telefoons</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Join link:</source>
        <translation>Deelnamelink:</translation>
    </message>
    <message>
        <source>QR code of the join link</source>
        <translation>QR-code van de deelnamelink</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Accept Verdict</source>
        <translation>Oordeel bevestigen</translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation>Speler verwijderen</translation>
    </message>
    <message>
        <source>The game could not be served: %1</source>
        <translation>Het spel kon niet worden aangeboden: %1</translation>
    </message>
    <message>
        <source>This computer is on no private network: only a browser on this computer can join.</source>
        <translation>Deze computer zit in geen privénetwerk: alleen een browser op deze computer kan deelnemen.</translation>
    </message>
    <message>
        <source>Players join by scanning the code, or by opening the link, on this network.</source>
        <translation>Spelers doen mee door de code te scannen of de link te openen, op dit netwerk.</translation>
    </message>
    <message>
        <source>Start serves the game to phones on this computer&apos;s network.</source>
        <translation>Starten biedt het spel aan telefoons op het netwerk van deze computer.</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 speler</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 spelers</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(geen naam)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>%1 (accepted)</source>
        <translation>%1 (bevestigd)</translation>
    </message>
</context>
<context>
    <name>PlayServer</name>
    <message>
        <source>Card %1</source>
        <translation>Kaart %1</translation>
    </message>
    <message>
        <source>%1, card %2</source>
        <translation>%1, kaart %2</translation>
    </message>
    <message>
        <source>%1: Bingo, %2</source>
        <translation>%1: bingo, %2</translation>
    </message>
    <message>
        <source>%1: not yet, %2 more for %3</source>
        <translation>%1: nog niet, nog %2 voor %3</translation>
    </message>
    <message>
        <source>; 1 cell marked that was not called</source>
        <translation>; 1 gemarkeerd vak is niet afgeroepen</translation>
    </message>
    <message>
        <source>; %1 cells marked that were not called</source>
        <translation>; %1 gemarkeerde vakken zijn niet afgeroepen</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Kaart %1 · Stapel %2</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Niet opslaan</translation>
    </message>
</context>
<context>
    <name>QtSpeaker</name>
    <message>
        <source>no voice</source>
        <translation>geen stem</translation>
    </message>
    <message>
        <source>No text-to-speech engine is installed.</source>
        <translation>Er is geen tekst-naar-spraakprogramma geïnstalleerd.</translation>
    </message>
    <message>
        <source>No voice can read aloud here (%1).</source>
        <translation>Hier kan geen stem voorlezen (%1).</translation>
    </message>
    <message>
        <source>The voice stopped working: %1</source>
        <translation>De stem werkt niet meer: %1</translation>
    </message>
</context>
<context>
    <name>QuestionSheet</name>
    <message>
        <source>There is currently no data to send to the printer.</source>
        <translation>Er zijn momenteel geen gegevens om naar de printer te sturen.</translation>
    </message>
    <message>
        <source>Tessaline will only print the first 85 entries. Please contact the maker of Tessaline if you need to print longer lists.</source>
        <translation>Tessaline drukt alleen de eerste 85 items af. Neem contact op met de maker van Tessaline als u langere lijsten wilt afdrukken.</translation>
    </message>
    <message>
        <source>The question list could not be sent to %1.</source>
        <translation>De vragenlijst kon niet naar %1 worden verzonden.</translation>
    </message>
    <message>
        <source>Questions from Tessaline</source>
        <translation>Vragen uit Tessaline</translation>
    </message>
    <message>
        <source>Topic : %1</source>
        <translation>Onderwerp: %1</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Reading aloud is not available.</source>
        <translation>Voorlezen is niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetCommands</name>
    <message>
        <source>Import Questions</source>
        <translation>Vragen importeren</translation>
    </message>
    <message>
        <source>CSV and text files (*.csv *.tsv *.txt)</source>
        <translation>CSV- en tekstbestanden (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The clipboard holds no rows to paste. Copy rows of questions and answers from a spreadsheet, two columns side by side, then paste them into the list.</source>
        <translation>Het klembord bevat geen rijen om te plakken. Kopieer rijen met vragen en antwoorden uit een spreadsheet, twee kolommen naast elkaar, en plak ze dan in de lijst.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>het klembord</translation>
    </message>
    <message>
        <source>Tessaline could not paste the rows on the clipboard: %1.</source>
        <translation>Tessaline kon de rijen op het klembord niet plakken: %1.</translation>
    </message>
    <message>
        <source>The list has no questions to export.</source>
        <translation>De lijst bevat geen vragen om te exporteren.</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Vragen exporteren als CSV</translation>
    </message>
    <message>
        <source>it is not a text file of questions and answers</source>
        <translation>het is geen tekstbestand met vragen en antwoorden</translation>
    </message>
    <message>
        <source>no row in it has both a question and an answer</source>
        <translation>geen enkele regel bevat zowel een vraag als een antwoord</translation>
    </message>
    <message>
        <source>the quote that opens on line %1 is never closed</source>
        <translation>het aanhalingsteken dat op regel %1 opent, wordt nergens gesloten</translation>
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
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>&lt;-Bingo Card</source>
        <translation>&lt;-Bingokaart</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Midden: %1</translation>
    </message>
    <message>
        <source>Print Card...</source>
        <translation>Kaart printen...</translation>
    </message>
    <message>
        <source>Print List...</source>
        <translation>Lijst printen...</translation>
    </message>
    <message>
        <source>Print Random Cards to Default Printer</source>
        <translation>Willekeurige kaarten printen op standaardprinter</translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation>Aantal kaarten:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Als PDF</translation>
    </message>
    <message>
        <source>Save PDF to Desktop</source>
        <translation>PDF op het bureaublad opslaan</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Vragen:</translation>
    </message>
    <message>
        <source>Document Loaded</source>
        <translation>Document geladen</translation>
    </message>
    <message>
        <source>You have fewer than 25 questions. There will be some duplicates on the Bingo card.</source>
        <translation>U hebt minder dan 25 vragen. Er komen enkele antwoorden dubbel op de bingokaart te staan.</translation>
    </message>
    <message>
        <source>You must have at least one question entered to generate a bingo card.</source>
        <translation>U moet minstens één vraag hebben ingevoerd om een bingokaart te maken.</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before closing?</source>
        <translation>Wilt u de wijzigingen in dit document opslaan voordat u het sluit?</translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes will be lost. </source>
        <translation>Als u niet opslaat, gaan uw wijzigingen verloren. </translation>
    </message>
    <message>
        <source>You have not yet generated a card.</source>
        <translation>U hebt nog geen kaart gemaakt.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running the game. You can look at the game here as it was when this copy started, but not call.</source>
        <translation>Een andere kopie van Tessaline leidt het spel. U kunt het hier bekijken zoals het was toen deze kopie startte, maar niet afroepen.</translation>
    </message>
    <message>
        <source>Look Only</source>
        <translation>Alleen bekijken</translation>
    </message>
    <message>
        <source>Tessaline could not save the game in “%1”: %2. The game goes on, and is saved as soon as the file can be written again.</source>
        <translation>Tessaline kon het spel niet opslaan in ‘%1’: %2. Het spel gaat door en wordt opgeslagen zodra het bestand weer geschreven kan worden.</translation>
    </message>
</context>
<context>
    <name>WinningPattern</name>
    <message>
        <source>Two Lines</source>
        <translation>Twee lijnen</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Vier hoeken</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>Beide diagonalen</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Volle kaart</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Willekeurige lijn</translation>
    </message>
</context>
<context>
    <name>editwindow</name>
    <message>
        <source>Add-&gt;</source>
        <translation>Voeg toe</translation>
    </message>
    <message>
        <source>Edit-&gt;</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>Question Entry</source>
        <translation>Vragen invoeren</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Vraag:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwoord:</translation>
    </message>
    <message>
        <source>Open Existing...</source>
        <translation>Bestaand openen...</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rij:</translation>
    </message>
    <message>
        <source>You must enter a question and an answer.</source>
        <translation>U moet een vraag en een antwoord invoeren.</translation>
    </message>
    <message>
        <source>The entry you were editing is no longer in the list. Your text is still in the fields: press Add-&gt; to add it as a new entry.</source>
        <translation>Het item dat u aan het bewerken was, staat niet meer in de lijst. Uw tekst staat nog in de velden: druk op Voeg toe om het als nieuw item toe te voegen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Makes bingo cards for a question game.</source>
        <translation>Maakt bingokaarten voor een vragenspel.</translation>
    </message>
    <message>
        <source>A question document to open.</source>
        <translation>Een vragendocument om te openen.</translation>
    </message>
</context>
</TS>
