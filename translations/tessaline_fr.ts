<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Author</name>
    <message>
        <source>About Tessaline</source>
        <translation>À propos de Tessaline</translation>
    </message>
    <message>
        <source>Tessaline %1</source>
        <translation>Tessaline %1</translation>
    </message>
    <message>
        <source>by the Tessaline developers</source>
        <translation>par les développeurs de Tessaline</translation>
    </message>
    <message>
        <source>Questions and ideas are welcome</source>
        <translation>Questions et idées bienvenues</translation>
    </message>
    <message>
        <source>Visit the Software Index Page for Updates</source>
        <translation>Mises à jour sur la page du logiciel</translation>
    </message>
</context>
<context>
    <name>CallWindow</name>
    <message>
        <source>Call Questions</source>
        <translation>Appel des questions</translation>
    </message>
    <message>
        <source>Winning pattern: %1</source>
        <translation>Combinaison gagnante&#xa0;: %1</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Winning pattern</source>
        <translation>Combinaison gagnante</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Shows the question before (Left arrow)</source>
        <translation>Affiche la question précédente (flèche gauche)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Calls the next question (Space or Right arrow)</source>
        <translation>Appelle la question suivante (Espace ou flèche droite)</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Voir la réponse</translation>
    </message>
    <message>
        <source>Shows the answer (A)</source>
        <translation>Affiche la réponse (A)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Starts again in a new order, with nothing called</source>
        <translation>Recommence dans un nouvel ordre, sans aucune question appelée</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Shows the window on the whole screen, and back (F11)</source>
        <translation>Passe la fenêtre en plein écran, et inversement (F11)</translation>
    </message>
    <message>
        <source>Called</source>
        <translation>Appelées</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>%1 was called but is no longer in the question list, so it no longer counts as called.</source>
        <translation>La question dont la réponse est %1 a été appelée, mais elle ne figure plus dans la liste des questions&#xa0;: elle ne compte donc plus comme appelée.</translation>
    </message>
    <message>
        <source>%1 called questions are no longer in the question list, so they no longer count as called: %2.</source>
        <translation>%1 questions appelées ne sont plus dans la liste des questions et ne comptent donc plus comme appelées&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The other calls stand.</source>
        <translation>Les autres appels restent valables.</translation>
    </message>
    <message>
        <source>Nothing counts as called now.</source>
        <translation>Plus aucune question ne compte comme appelée.</translation>
    </message>
    <message>
        <source>There are no questions to call.</source>
        <translation>Il n&apos;y a aucune question à appeler.</translation>
    </message>
    <message>
        <source>Press Next to call the first question.</source>
        <translation>Appuyez sur Suivant pour appeler la première question.</translation>
    </message>
    <message>
        <source>1 question to call</source>
        <translation>1 question à appeler</translation>
    </message>
    <message>
        <source>%1 questions to call</source>
        <translation>%1 questions à appeler</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>Nothing called yet</source>
        <translation>Aucune question appelée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Called, the latest first: %1</source>
        <translation>Appelées, la plus récente en premier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Start a new game? The questions called so far will be forgotten.</source>
        <translation>Commencer une nouvelle partie&#xa0;? Les questions appelées jusqu&apos;ici seront oubliées.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running this game: this window only shows it as it was when this copy started.</source>
        <translation>Une autre copie de Tessaline mène cette partie : cette fenêtre la montre seulement telle qu’elle était au démarrage de cette copie.</translation>
    </message>
    <message>
        <source>Called, the latest first: %1, and %2 more</source>
        <translation>Appelées, la dernière d’abord : %1, et %2 de plus</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Space or →: next</source>
        <translation>Espace ou → : suivante</translation>
    </message>
    <message>
        <source>←: back</source>
        <translation>← : précédente</translation>
    </message>
    <message>
        <source>A: answer</source>
        <translation>A : réponse</translation>
    </message>
    <message>
        <source>F11 or Esc: leave full screen</source>
        <translation>F11 ou Échap : quitter le plein écran</translation>
    </message>
    <message>
        <source>Reads each new question aloud (R)</source>
        <translation>Lit chaque nouvelle question à voix haute (R)</translation>
    </message>
    <message>
        <source>Read Aloud is off: %1</source>
        <translation>Lire à voix haute est désactivé : %1</translation>
    </message>
    <message>
        <source>R: read aloud (on)</source>
        <translation>R : lire à voix haute (activé)</translation>
    </message>
    <message>
        <source>R: read aloud (off)</source>
        <translation>R : lire à voix haute (désactivé)</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Annonce</translation>
    </message>
    <message>
        <source>J: join code</source>
        <translation>J : code pour rejoindre</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Code pour rejoindre</translation>
    </message>
</context>
<context>
    <name>CalledBoard</name>
    <message>
        <source>and %L1 more</source>
        <translation>et %L1 de plus</translation>
    </message>
</context>
<context>
    <name>CardBatch</name>
    <message>
        <source>Card %1 of %2 · Deck %3</source>
        <translation>Carton %1 sur %2 · Série %3</translation>
    </message>
    <message>
        <source>1 of the %1 cards shares a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>1 des %1 cartons a une ligne complète en commun avec un carton précédent&#xa0;: la liste a trop peu de questions pour qu&apos;autant de cartons diffèrent sur chaque ligne.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards share a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>%1 des %2 cartons ont une ligne complète en commun avec un carton précédent&#xa0;: la liste a trop peu de questions pour qu&apos;autant de cartons diffèrent sur chaque ligne.</translation>
    </message>
    <message>
        <source>You have not added any questions yet. Click the button labeled Add Questions to create the content for your bingo card.</source>
        <translation>Vous n&apos;avez encore ajouté aucune question. Cliquez sur le bouton Ajouter pour créer le contenu de votre carton de bingo.</translation>
    </message>
    <message>
        <source>To use this feature, you must first enter the number of random bingo cards you would like.</source>
        <translation>Pour utiliser cette fonction, indiquez d&apos;abord le nombre de cartons de bingo aléatoires souhaité.</translation>
    </message>
    <message>
        <source>Saving cards to the PDF file: %1 of %2 done</source>
        <translation>Enregistrement des cartons dans le fichier PDF&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer les cartons sous «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no Desktop folder.</source>
        <translation>il n&apos;y a pas de dossier Bureau.</translation>
    </message>
    <message>
        <source>Saving cards as pictures: %1 of %2 done</source>
        <translation>Enregistrement des cartons en images&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Save Cards as Pictures</source>
        <translation>Enregistrer les cartons en images</translation>
    </message>
    <message>
        <source>The cards could not be saved as pictures in &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer les cartons en images dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder cannot be written to.</source>
        <translation>le dossier n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>One of the pictures&apos; names is already taken in &quot;%1&quot;. Replace that file?</source>
        <translation>Le nom de l&apos;une des images est déjà pris dans «&#xa0;%1&#xa0;». Remplacer ce fichier&#xa0;?</translation>
    </message>
    <message>
        <source>%1 of the pictures&apos; names are already taken in &quot;%2&quot;. Replace those files?</source>
        <translation>%1 noms d&apos;images sont déjà pris dans «&#xa0;%2&#xa0;». Remplacer ces fichiers&#xa0;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be saved: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;image «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The %1 pictures before it were saved.</source>
        <translation>Les %1 images précédentes ont été enregistrées.</translation>
    </message>
    <message>
        <source>the picture could not be made.</source>
        <translation>l&apos;image n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>The saving of pictures was stopped: %1 of the %2 cards were saved in &quot;%3&quot;.</source>
        <translation>L&apos;enregistrement des images a été interrompu&#xa0;: %1 des %2 cartons ont été enregistrés dans «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Printing cards: %1 of %2 done</source>
        <translation>Impression des cartons&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>There is no default printer to print the cards on. Choose a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Il n&apos;y a aucune imprimante par défaut pour imprimer les cartons. Choisissez une imprimante par défaut dans les paramètres d&apos;impression du système, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards could not be sent to %3.</source>
        <translation>%1 des %2 cartons n&apos;ont pas pu être envoyés vers %3.</translation>
    </message>
</context>
<context>
    <name>CardLines</name>
    <message>
        <source>row %1</source>
        <translation>rangée %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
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
        <translation>Le carton n&apos;a pas pu être envoyé vers %1.</translation>
    </message>
</context>
<context>
    <name>CardVerdict</name>
    <message>
        <source>two lines (both diagonals)</source>
        <translation>deux lignes (les deux diagonales)</translation>
    </message>
    <message>
        <source>two lines (%1 and %2)</source>
        <translation>deux lignes (%1 et %2)</translation>
    </message>
    <message>
        <source>four corners</source>
        <translation>quatre coins</translation>
    </message>
    <message>
        <source>both diagonals</source>
        <translation>les deux diagonales</translation>
    </message>
    <message>
        <source>full card</source>
        <translation>carton plein</translation>
    </message>
    <message>
        <source>Bingo: %1</source>
        <translation>Bingo&#xa0;: %1</translation>
    </message>
    <message>
        <source>No bingo: %1 more for %2</source>
        <translation>Pas de bingo&#xa0;: %2, encore %1 à appeler</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Cell %1, called</source>
        <translation>Case %1, appelée</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>The question list is empty. Open the list the deck was dealt from, then check again.</source>
        <translation>La liste des questions est vide. Ouvrez la liste dont la série a été tirée, puis vérifiez de nouveau.</translation>
    </message>
    <message>
        <source>Type the deck code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>Saisissez le code de série imprimé sur le carton, par exemple K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deck code. Type the code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code de série. Saisissez le code imprimé sur le carton, par exemple K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>Type the card&apos;s number, as printed on the card.</source>
        <translation>Saisissez le numéro du carton, tel qu&apos;il est imprimé dessus.</translation>
    </message>
    <message>
        <source>Card %1 cannot be checked: only cards 1 to %2 of a deck can be dealt again.</source>
        <translation>Le carton %1 ne peut pas être vérifié&#xa0;: seuls les cartons 1 à %2 d&apos;une série peuvent être tirés de nouveau.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a card number. Type the number printed on the card: cards are numbered from 1.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de carton. Saisissez le numéro imprimé sur le carton&#xa0;: les cartons sont numérotés à partir de 1.</translation>
    </message>
    <message>
        <source>Deck %1 was not dealt from this question list, or the list has changed since it was dealt.</source>
        <translation>La série %1 n&apos;a pas été tirée de cette liste de questions, ou la liste a changé depuis.</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>Vérifier un carton</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>Série&#xa0;:</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>N°&#xa0;:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Card shown</source>
        <translation>Carton affiché</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>This deck has an older, eight-character code, which checks the list less well: if the list has changed since the deck was printed, this may not be the printed card.</source>
        <translation>Cette série a un ancien code à huit caractères, qui vérifie moins bien la liste&#xa0;: si la liste a changé depuis l&apos;impression de la série, ce carton n&apos;est peut-être pas celui qui a été imprimé.</translation>
    </message>
    <message>
        <source>Card %1 of deck %2</source>
        <translation>Carton %1 de la série %2</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Carton %1 · Série %2</translation>
    </message>
    <message>
        <source>Dealing the deck again: card %1 of %2</source>
        <translation>Nouveau tirage de la série&#xa0;: carton %1 sur %2</translation>
    </message>
    <message>
        <source>The question list changed while the card was being dealt. Check again.</source>
        <translation>La liste des questions a changé pendant le tirage du carton. Vérifiez de nouveau.</translation>
    </message>
    <message>
        <source>Checking stopped: card %1 was not dealt.</source>
        <translation>Vérification interrompue&#xa0;: le carton %1 n&apos;a pas été tiré.</translation>
    </message>
    <message>
        <source>Nothing has been called yet.</source>
        <translation>Aucune question n&apos;a encore été appelée.</translation>
    </message>
    <message>
        <source>Type the deck code and the card number printed on the card, then press Check.</source>
        <translation>Saisissez le code de série et le numéro imprimés sur le carton, puis cliquez sur Vérifier.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
</context>
<context>
    <name>ChosenFile</name>
    <message>
        <source>%L1 GB</source>
        <translation>%L1&#xa0;Go</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>%L1&#xa0;octets</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>il n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Tessaline can read</source>
        <translation>il dépasse %1, plus que ce que Tessaline peut lire</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>You have already started entering questions. You need to press Reset to clear the existing questions before opening a new document.</source>
        <translation>Vous avez déjà commencé à saisir des questions. Appuyez sur Vider pour effacer les questions existantes avant d&apos;ouvrir un nouveau document.</translation>
    </message>
    <message>
        <source>You have not entered any questions into Tessaline yet.</source>
        <translation>Vous n&apos;avez encore saisi aucune question dans Tessaline.</translation>
    </message>
    <message>
        <source>The file nolonger exists or has been moved.</source>
        <translation>Le fichier n&apos;existe plus ou a été déplacé.</translation>
    </message>
    <message>
        <source>Tessaline could not open “%1”: %2.</source>
        <translation>Tessaline n&apos;a pas pu ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not read “%1”: %2.</source>
        <translation>Tessaline n&apos;a pas pu lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not import “%1”: %2.</source>
        <translation>Tessaline n&apos;a pas pu importer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not export the questions to “%1”: %2.</source>
        <translation>Tessaline n&apos;a pas pu exporter les questions vers «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not save “%1”: %2.</source>
        <translation>Tessaline n&apos;a pas pu enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Save your file</source>
        <translation>Enregistrer votre fichier</translation>
    </message>
    <message>
        <source>Enter a filename</source>
        <translation>Saisissez un nom de fichier</translation>
    </message>
    <message>
        <source>This file is not the correct type of document. Tessaline cannot read it.</source>
        <translation>Ce fichier n&apos;est pas du bon type de document. Tessaline ne peut pas le lire.</translation>
    </message>
    <message>
        <source>“%1” ends after %2 of the %3 questions it announces. The %2 complete questions have been loaded.</source>
        <translation>«&#xa0;%1&#xa0;» s&apos;arrête après %2 des %3 questions annoncées. Les %2 questions complètes ont été chargées.</translation>
    </message>
    <message>
        <source>Select a Tessaline Document</source>
        <translation>Choisir un document Tessaline</translation>
    </message>
</context>
<context>
    <name>FreeSpaceDialog</name>
    <message>
        <source>Free Space Text</source>
        <translation>Texte de la case libre</translation>
    </message>
    <message>
        <source>The centre cell&apos;s text (empty for the program&apos;s name):</source>
        <translation>Texte de la case centrale (vide pour le nom du programme)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%L1 rows</source>
        <translation>%L1 lignes</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Importer des questions</translation>
    </message>
    <message>
        <source>%1 will be added to the end of the list from %2.</source>
        <translation>À ajouter à la fin de la liste depuis %2&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 with no answer</source>
        <translation>%1 sans réponse</translation>
    </message>
    <message>
        <source>%1 with no question</source>
        <translation>%1 sans question</translation>
    </message>
    <message>
        <source>%1 skipped: %2.</source>
        <translation>À ignorer&#xa0;: %1 (%2).</translation>
    </message>
    <message>
        <source>Note: %1 longer than the entry window allows. They are added as they are, as documents keep them.</source>
        <translation>Remarque&#xa0;: %1 la longueur permise par la fenêtre de saisie. Elles sont ajoutées telles quelles, comme les documents les conservent.</translation>
    </message>
    <message>
        <source>1 row is</source>
        <translation>1 ligne dépasse</translation>
    </message>
    <message>
        <source>%L1 rows are</source>
        <translation>%L1 lignes dépassent</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Premières lignes</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>The first row holds headings</source>
        <translation>La première ligne contient les en-têtes</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Import Questions...</source>
        <translation>Importer des questions...</translation>
    </message>
    <message>
        <source>Export Questions as CSV...</source>
        <translation>Exporter les questions en CSV...</translation>
    </message>
    <message>
        <source>Save Cards as Pictures...</source>
        <translation>Enregistrer les cartons en images...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Copier le carton</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>About Tessaline...</source>
        <translation>À propos de Tessaline...</translation>
    </message>
    <message>
        <source>Number Batch Cards</source>
        <translation>Numéroter les cartons des lots</translation>
    </message>
    <message>
        <source>Winning Pattern</source>
        <translation>Combinaison gagnante</translation>
    </message>
    <message>
        <source>Call Questions...</source>
        <translation>Appeler les questions...</translation>
    </message>
    <message>
        <source>Check Card...</source>
        <translation>Vérifier un carton...</translation>
    </message>
    <message>
        <source>One Card a Sheet</source>
        <translation>Un carton par feuille</translation>
    </message>
    <message>
        <source>Two Cards a Sheet</source>
        <translation>Deux cartons par feuille</translation>
    </message>
    <message>
        <source>Four Cards a Sheet</source>
        <translation>Quatre cartons par feuille</translation>
    </message>
    <message>
        <source>Cut Marks</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>PDF on Letter Paper</source>
        <translation>PDF au format Letter</translation>
    </message>
    <message>
        <source>PDF on A4 Paper</source>
        <translation>PDF au format A4</translation>
    </message>
    <message>
        <source>Free Space Text...</source>
        <translation>Texte de la case libre...</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Two Lines</source>
        <translation>Deux lignes</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Quatre coins</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>Deux diagonales</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Carton plein</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Mise en page</translation>
    </message>
    <message>
        <source>One Large Card a Sheet</source>
        <translation>Un grand carton par feuille</translation>
    </message>
    <message>
        <source>Play on Phones...</source>
        <translation>Jouer sur téléphones...</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <translation>l&apos;imprimante «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped. What you print waits in its queue and comes out once the printer is started again.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» est arrêtée. Ce que vous imprimez attend dans sa file d&apos;attente et sortira une fois l&apos;imprimante redémarrée.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs, so nothing was printed. Let it accept jobs again in the system&apos;s printer settings, then try again.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;accepte pas de travaux&#xa0;: rien n&apos;a été imprimé. Autorisez-la de nouveau à accepter des travaux dans les paramètres d&apos;impression du système, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <source>Phones</source>
        <translation>Téléphones</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Join link:</source>
        <translation>Lien pour rejoindre :</translation>
    </message>
    <message>
        <source>QR code of the join link</source>
        <translation>Code QR du lien pour rejoindre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carton</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Accept Verdict</source>
        <translation>Accepter le verdict</translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation>Retirer le joueur</translation>
    </message>
    <message>
        <source>The game could not be served: %1</source>
        <translation>La partie n&apos;a pas pu être proposée : %1</translation>
    </message>
    <message>
        <source>This computer is on no private network: only a browser on this computer can join.</source>
        <translation>Cet ordinateur n&apos;est sur aucun réseau privé : seul un navigateur de cet ordinateur peut rejoindre.</translation>
    </message>
    <message>
        <source>Players join by scanning the code, or by opening the link, on this network.</source>
        <translation>Les joueurs rejoignent en scannant le code ou en ouvrant le lien, sur ce réseau.</translation>
    </message>
    <message>
        <source>Start serves the game to phones on this computer&apos;s network.</source>
        <translation>Démarrer propose la partie aux téléphones du réseau de cet ordinateur.</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 joueurs</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 (accepted)</source>
        <translation>%1 (accepté)</translation>
    </message>
</context>
<context>
    <name>PlayServer</name>
    <message>
        <source>Card %1</source>
        <translation>Carton %1</translation>
    </message>
    <message>
        <source>%1, card %2</source>
        <translation>%1, carton %2</translation>
    </message>
    <message>
        <source>%1: Bingo, %2</source>
        <translation>%1 : bingo, %2</translation>
    </message>
    <message>
        <source>%1: not yet, %2 more for %3</source>
        <translation>%1 : pas encore, encore %2 pour %3</translation>
    </message>
    <message>
        <source>; 1 cell marked that was not called</source>
        <translation>; 1 case marquée n&apos;a pas été appelée</translation>
    </message>
    <message>
        <source>; %1 cells marked that were not called</source>
        <translation>; %1 cases marquées n&apos;ont pas été appelées</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Carton %1 · Série %2</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
</context>
<context>
    <name>QtSpeaker</name>
    <message>
        <source>no voice</source>
        <translation>aucune voix</translation>
    </message>
    <message>
        <source>No text-to-speech engine is installed.</source>
        <translation>Aucun moteur de synthèse vocale n’est installé.</translation>
    </message>
    <message>
        <source>No voice can read aloud here (%1).</source>
        <translation>Aucune voix ne peut lire à voix haute ici (%1).</translation>
    </message>
    <message>
        <source>The voice stopped working: %1</source>
        <translation>La voix ne fonctionne plus : %1</translation>
    </message>
</context>
<context>
    <name>QuestionSheet</name>
    <message>
        <source>There is currently no data to send to the printer.</source>
        <translation>Il n&apos;y a actuellement aucune donnée à envoyer à l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Tessaline will only print the first 85 entries. Please contact the maker of Tessaline if you need to print longer lists.</source>
        <translation>Tessaline n&apos;imprimera que les 85 premières entrées. Contactez l&apos;auteur de Tessaline si vous devez imprimer des listes plus longues.</translation>
    </message>
    <message>
        <source>The question list could not be sent to %1.</source>
        <translation>La liste des questions n&apos;a pas pu être envoyée vers %1.</translation>
    </message>
    <message>
        <source>Questions from Tessaline</source>
        <translation>Questions de Tessaline</translation>
    </message>
    <message>
        <source>Topic : %1</source>
        <translation>Sujet&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Reading aloud is not available.</source>
        <translation>La lecture à voix haute n’est pas disponible.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetCommands</name>
    <message>
        <source>Import Questions</source>
        <translation>Importer des questions</translation>
    </message>
    <message>
        <source>CSV and text files (*.csv *.tsv *.txt)</source>
        <translation>Fichiers CSV et texte (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The clipboard holds no rows to paste. Copy rows of questions and answers from a spreadsheet, two columns side by side, then paste them into the list.</source>
        <translation>Le presse-papiers ne contient aucune ligne à coller. Copiez des lignes de questions et de réponses depuis un tableur, sur deux colonnes côte à côte, puis collez-les dans la liste.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>le presse-papiers</translation>
    </message>
    <message>
        <source>Tessaline could not paste the rows on the clipboard: %1.</source>
        <translation>Tessaline n&apos;a pas pu coller les lignes du presse-papiers&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The list has no questions to export.</source>
        <translation>La liste ne contient aucune question à exporter.</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Exporter les questions en CSV</translation>
    </message>
    <message>
        <source>it is not a text file of questions and answers</source>
        <translation>ce n&apos;est pas un fichier texte de questions et de réponses</translation>
    </message>
    <message>
        <source>no row in it has both a question and an answer</source>
        <translation>aucune de ses lignes n&apos;a à la fois une question et une réponse</translation>
    </message>
    <message>
        <source>the quote that opens on line %1 is never closed</source>
        <translation>le guillemet ouvert à la ligne %1 n&apos;est jamais fermé</translation>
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
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;-Bingo Card</source>
        <translation>&lt;-Carton</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Centre %1</translation>
    </message>
    <message>
        <source>Print Card...</source>
        <translation>Impr. carton...</translation>
    </message>
    <message>
        <source>Print List...</source>
        <translation>Impr. liste...</translation>
    </message>
    <message>
        <source>Print Random Cards to Default Printer</source>
        <translation>Cartons aléatoires sur l&apos;imprimante par défaut</translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation>Nb de cartons&#xa0;:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>En PDF</translation>
    </message>
    <message>
        <source>Save PDF to Desktop</source>
        <translation>Enregistrer le PDF sur le Bureau</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Questions&#xa0;:</translation>
    </message>
    <message>
        <source>Document Loaded</source>
        <translation>Document chargé</translation>
    </message>
    <message>
        <source>You have fewer than 25 questions. There will be some duplicates on the Bingo card.</source>
        <translation>Vous avez moins de 25 questions. Le carton de bingo contiendra des doublons.</translation>
    </message>
    <message>
        <source>You must have at least one question entered to generate a bingo card.</source>
        <translation>Vous devez saisir au moins une question pour générer un carton de bingo.</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before closing?</source>
        <translation>Voulez-vous enregistrer les modifications de ce document avant de le fermer&#xa0;?</translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes will be lost. </source>
        <translation>Si vous n&apos;enregistrez pas, vos modifications seront perdues. </translation>
    </message>
    <message>
        <source>You have not yet generated a card.</source>
        <translation>Vous n&apos;avez pas encore généré de carton.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running the game. You can look at the game here as it was when this copy started, but not call.</source>
        <translation>Une autre copie de Tessaline mène la partie. Vous pouvez la regarder ici telle qu’elle était au démarrage de cette copie, mais pas appeler.</translation>
    </message>
    <message>
        <source>Look Only</source>
        <translation>Regarder seulement</translation>
    </message>
    <message>
        <source>Tessaline could not save the game in “%1”: %2. The game goes on, and is saved as soon as the file can be written again.</source>
        <translation>Tessaline n’a pas pu enregistrer la partie dans « %1 » : %2. La partie continue et sera enregistrée dès que le fichier pourra de nouveau être écrit.</translation>
    </message>
</context>
<context>
    <name>WinningPattern</name>
    <message>
        <source>Two Lines</source>
        <translation>Deux lignes</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Quatre coins</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>Deux diagonales</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Carton plein</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Une ligne</translation>
    </message>
</context>
<context>
    <name>editwindow</name>
    <message>
        <source>Add-&gt;</source>
        <translation>Ajouter-&gt;</translation>
    </message>
    <message>
        <source>Edit-&gt;</source>
        <translation>Éditer-&gt;</translation>
    </message>
    <message>
        <source>Question Entry</source>
        <translation>Saisie des questions</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question&#xa0;:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Open Existing...</source>
        <translation>Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Ligne&#xa0;:</translation>
    </message>
    <message>
        <source>You must enter a question and an answer.</source>
        <translation>Vous devez saisir une question et une réponse.</translation>
    </message>
    <message>
        <source>The entry you were editing is no longer in the list. Your text is still in the fields: press Add-&gt; to add it as a new entry.</source>
        <translation>L&apos;entrée que vous modifiiez n&apos;est plus dans la liste. Votre texte est toujours dans les champs&#xa0;: appuyez sur Ajouter-&gt; pour l&apos;ajouter comme nouvelle entrée.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Makes bingo cards for a question game.</source>
        <translation>Crée des cartons de bingo pour un jeu de questions.</translation>
    </message>
    <message>
        <source>A question document to open.</source>
        <translation>Un document de questions à ouvrir.</translation>
    </message>
</context>
</TS>
