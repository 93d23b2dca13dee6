<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Author</name>
    <message>
        <source>About Tessaline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaline %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the Tessaline developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions and ideas are welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the Software Index Page for Updates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallWindow</name>
    <message>
        <source>Call Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning pattern: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the question before (Left arrow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls the next question (Space or Right arrow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the answer (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts again in a new order, with nothing called</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the window on the whole screen, and back (F11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Called</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was called but is no longer in the question list, so it no longer counts as called.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 called questions are no longer in the question list, so they no longer count as called: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other calls stand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing counts as called now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no questions to call.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Next to call the first question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 question to call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 questions to call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing called yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Called, the latest first: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new game? The questions called so far will be forgotten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardBatch</name>
    <message>
        <source>Card %1 of %2 · Deck %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 of the %1 cards shares a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 cards share a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not added any questions yet. Click the button labeled Add Questions to create the content for your bingo card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use this feature, you must first enter the number of random bingo cards you would like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving cards to the PDF file: %1 of %2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no Desktop folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving cards as pictures: %1 of %2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Cards as Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cards could not be saved as pictures in &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of the pictures&apos; names is already taken in &quot;%1&quot;. Replace that file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the pictures&apos; names are already taken in &quot;%2&quot;. Replace those files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 pictures before it were saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saving of pictures was stopped: %1 of the %2 cards were saved in &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing cards: %1 of %2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default printer to print the cards on. Choose a default printer in the system&apos;s printer settings, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 cards could not be sent to %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardLines</name>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diagonal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardPrint</name>
    <message>
        <source>The card could not be sent to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardVerdict</name>
    <message>
        <source>two lines (both diagonals)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two lines (%1 and %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both diagonals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bingo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No bingo: %1 more for %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Cell %1, called</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question list is empty. Open the list the deck was dealt from, then check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the deck code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deck code. Type the code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the card&apos;s number, as printed on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1 cannot be checked: only cards 1 to %2 of a deck can be dealt again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a card number. Type the number printed on the card: cards are numbered from 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck %1 was not dealt from this question list, or the list has changed since it was dealt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This deck has an older, eight-character code, which checks the list less well: if the list has changed since the deck was printed, this may not be the printed card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1 of deck %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealing the deck again: card %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question list changed while the card was being dealt. Check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking stopped: card %1 was not dealt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been called yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChosenFile</name>
    <message>
        <source>%L1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1, more than Tessaline can read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>You have already started entering questions. You need to press Reset to clear the existing questions before opening a new document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not entered any questions into Tessaline yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file nolonger exists or has been moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaline could not open “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaline could not read “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaline could not import “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaline could not export the questions to “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaline could not save “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not the correct type of document. Tessaline cannot read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” ends after %2 of the %3 questions it announces. The %2 complete questions have been loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Tessaline Document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreeSpaceDialog</name>
    <message>
        <source>Free Space Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The centre cell&apos;s text (empty for the program&apos;s name):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>1 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be added to the end of the list from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with no question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 skipped: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1 longer than the entry window allows. They are added as they are, as documents keep them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 row is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 rows are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Questions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Questions as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Cards as Pictures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tessaline...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Batch Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Questions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Card a Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Cards a Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Cards a Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF on Letter Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF on A4 Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped. What you print waits in its queue and comes out once the printer is started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs, so nothing was printed. Let it accept jobs again in the system&apos;s printer settings, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionSheet</name>
    <message>
        <source>There is currently no data to send to the printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaline will only print the first 85 entries. Please contact the maker of Tessaline if you need to print longer lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question list could not be sent to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions from Tessaline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpreadsheetCommands</name>
    <message>
        <source>it is not a text file of questions and answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no row in it has both a question and an answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the quote that opens on line %1 is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV and text files (*.csv *.tsv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no rows to paste. Copy rows of questions and answers from a spreadsheet, two columns side by side, then paste them into the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaline could not paste the rows on the clipboard: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has no questions to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Tessaline %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;-Bingo Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Random Cards to Default Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF to Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have fewer than 25 questions. There will be some duplicates on the Bingo card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have at least one question entered to generate a bingo card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes will be lost. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not yet generated a card.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinningPattern</name>
    <message>
        <source>Two Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editwindow</name>
    <message>
        <source>Add-&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit-&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Existing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter a question and an answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry you were editing is no longer in the list. Your text is still in the fields: press Add-&gt; to add it as a new entry.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Makes bingo cards for a question game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A question document to open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
