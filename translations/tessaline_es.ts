<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Author</name>
    <message>
        <source>About Tessaline</source>
        <translation>Acerca de Tessaline</translation>
    </message>
    <message>
        <source>Tessaline %1</source>
        <translation>Tessaline %1</translation>
    </message>
    <message>
        <source>by the Tessaline developers</source>
        <translation>por los desarrolladores de Tessaline</translation>
    </message>
    <message>
        <source>Questions and ideas are welcome</source>
        <translation>Preguntas e ideas son bienvenidas</translation>
    </message>
    <message>
        <source>Visit the Software Index Page for Updates</source>
        <translation>Actualizaciones en la página del programa</translation>
    </message>
</context>
<context>
    <name>CallWindow</name>
    <message>
        <source>Call Questions</source>
        <translation>Cantar preguntas</translation>
    </message>
    <message>
        <source>Winning pattern: %1</source>
        <translation>Figura ganadora: %1</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Winning pattern</source>
        <translation>Figura ganadora</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Shows the question before (Left arrow)</source>
        <translation>Muestra la pregunta anterior (flecha izquierda)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Calls the next question (Space or Right arrow)</source>
        <translation>Canta la pregunta siguiente (Espacio o flecha derecha)</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Ver respuesta</translation>
    </message>
    <message>
        <source>Shows the answer (A)</source>
        <translation>Muestra la respuesta (A)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Starts again in a new order, with nothing called</source>
        <translation>Vuelve a empezar en otro orden, sin ninguna pregunta cantada</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Shows the window on the whole screen, and back (F11)</source>
        <translation>Muestra la ventana a pantalla completa, y vuelve (F11)</translation>
    </message>
    <message>
        <source>Called</source>
        <translation>Cantadas</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%1 was called but is no longer in the question list, so it no longer counts as called.</source>
        <translation>La pregunta cuya respuesta es %1 se cantó, pero ya no está en la lista de preguntas, así que ya no cuenta como cantada.</translation>
    </message>
    <message>
        <source>%1 called questions are no longer in the question list, so they no longer count as called: %2.</source>
        <translation>%1 preguntas cantadas ya no están en la lista de preguntas, así que ya no cuentan como cantadas: %2.</translation>
    </message>
    <message>
        <source>The other calls stand.</source>
        <translation>Las demás preguntas cantadas se mantienen.</translation>
    </message>
    <message>
        <source>Nothing counts as called now.</source>
        <translation>Ahora no cuenta ninguna pregunta como cantada.</translation>
    </message>
    <message>
        <source>There are no questions to call.</source>
        <translation>No hay preguntas que cantar.</translation>
    </message>
    <message>
        <source>Press Next to call the first question.</source>
        <translation>Pulse Siguiente para cantar la primera pregunta.</translation>
    </message>
    <message>
        <source>1 question to call</source>
        <translation>1 pregunta por cantar</translation>
    </message>
    <message>
        <source>%1 questions to call</source>
        <translation>%1 preguntas por cantar</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Nothing called yet</source>
        <translation>Aún no se ha cantado nada</translation>
    </message>
    <message>
        <source>Called, the latest first: %1</source>
        <translation>Cantadas, la última primero: %1</translation>
    </message>
    <message>
        <source>Start a new game? The questions called so far will be forgotten.</source>
        <translation>¿Empezar una nueva partida? Se olvidarán las preguntas cantadas hasta ahora.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running this game: this window only shows it as it was when this copy started.</source>
        <translation>Otra copia de Tessaline está llevando esta partida: esta ventana solo la muestra tal como estaba cuando se inició esta copia.</translation>
    </message>
    <message>
        <source>Called, the latest first: %1, and %2 more</source>
        <translation>Cantadas, la última primero: %1, y %2 más</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Space or →: next</source>
        <translation>Espacio o →: siguiente</translation>
    </message>
    <message>
        <source>←: back</source>
        <translation>←: anterior</translation>
    </message>
    <message>
        <source>A: answer</source>
        <translation>A: respuesta</translation>
    </message>
    <message>
        <source>F11 or Esc: leave full screen</source>
        <translation>F11 o Esc: salir de pantalla completa</translation>
    </message>
    <message>
        <source>Reads each new question aloud (R)</source>
        <translation>Lee en voz alta cada pregunta nueva (R)</translation>
    </message>
    <message>
        <source>Read Aloud is off: %1</source>
        <translation>Leer en voz alta está desactivado: %1</translation>
    </message>
    <message>
        <source>R: read aloud (on)</source>
        <translation>R: leer en voz alta (activado)</translation>
    </message>
    <message>
        <source>R: read aloud (off)</source>
        <translation>R: leer en voz alta (desactivado)</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Reclamación</translation>
    </message>
    <message>
        <source>J: join code</source>
        <translation>J: código para unirse</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Código para unirse</translation>
    </message>
</context>
<context>
    <name>CalledBoard</name>
    <message>
        <source>and %L1 more</source>
        <translation>y %L1 más</translation>
    </message>
</context>
<context>
    <name>CardBatch</name>
    <message>
        <source>Card %1 of %2 · Deck %3</source>
        <translation>Cartón %1 de %2 · Serie %3</translation>
    </message>
    <message>
        <source>1 of the %1 cards shares a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>1 de los %1 cartones comparte una línea completa con un cartón anterior: la lista tiene muy pocas preguntas para que tantos cartones difieran en todas las líneas.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards share a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>%1 de los %2 cartones comparten una línea completa con un cartón anterior: la lista tiene muy pocas preguntas para que tantos cartones difieran en todas las líneas.</translation>
    </message>
    <message>
        <source>You have not added any questions yet. Click the button labeled Add Questions to create the content for your bingo card.</source>
        <translation>Todavía no ha añadido ninguna pregunta. Haga clic en el botón Añadir para crear el contenido de su cartón de bingo.</translation>
    </message>
    <message>
        <source>To use this feature, you must first enter the number of random bingo cards you would like.</source>
        <translation>Para usar esta función, primero debe indicar el número de cartones de bingo aleatorios que desea.</translation>
    </message>
    <message>
        <source>Saving cards to the PDF file: %1 of %2 done</source>
        <translation>Guardando los cartones en el archivo PDF: %1 de %2</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;: %2</source>
        <translation>No se pudieron guardar los cartones como “%1”: %2</translation>
    </message>
    <message>
        <source>there is no Desktop folder.</source>
        <translation>no hay carpeta Escritorio.</translation>
    </message>
    <message>
        <source>Saving cards as pictures: %1 of %2 done</source>
        <translation>Guardando los cartones como imágenes: %1 de %2</translation>
    </message>
    <message>
        <source>Save Cards as Pictures</source>
        <translation>Guardar los cartones como imágenes</translation>
    </message>
    <message>
        <source>The cards could not be saved as pictures in &quot;%1&quot;: %2</source>
        <translation>No se pudieron guardar los cartones como imágenes en “%1”: %2</translation>
    </message>
    <message>
        <source>the folder cannot be written to.</source>
        <translation>no se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>la carpeta no existe.</translation>
    </message>
    <message>
        <source>One of the pictures&apos; names is already taken in &quot;%1&quot;. Replace that file?</source>
        <translation>Uno de los nombres de las imágenes ya existe en “%1”. ¿Reemplazar ese archivo?</translation>
    </message>
    <message>
        <source>%1 of the pictures&apos; names are already taken in &quot;%2&quot;. Replace those files?</source>
        <translation>%1 de los nombres de las imágenes ya existen en “%2”. ¿Reemplazar esos archivos?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be saved: %2</source>
        <translation>No se pudo guardar la imagen “%1”: %2</translation>
    </message>
    <message>
        <source>The %1 pictures before it were saved.</source>
        <translation>Las %1 imágenes anteriores se guardaron.</translation>
    </message>
    <message>
        <source>the picture could not be made.</source>
        <translation>no se pudo crear la imagen.</translation>
    </message>
    <message>
        <source>The saving of pictures was stopped: %1 of the %2 cards were saved in &quot;%3&quot;.</source>
        <translation>Se detuvo el guardado de imágenes: se guardaron %1 de los %2 cartones en “%3”.</translation>
    </message>
    <message>
        <source>Printing cards: %1 of %2 done</source>
        <translation>Imprimiendo los cartones: %1 de %2</translation>
    </message>
    <message>
        <source>There is no default printer to print the cards on. Choose a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>No hay ninguna impresora predeterminada en la que imprimir los cartones. Elija una impresora predeterminada en la configuración de impresoras del sistema y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards could not be sent to %3.</source>
        <translation>No se pudieron enviar %1 de los %2 cartones hacia %3.</translation>
    </message>
</context>
<context>
    <name>CardLines</name>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>diagonal</source>
        <translation>diagonal</translation>
    </message>
</context>
<context>
    <name>CardPrint</name>
    <message>
        <source>The card could not be sent to %1.</source>
        <translation>No se pudo enviar el cartón hacia %1.</translation>
    </message>
</context>
<context>
    <name>CardVerdict</name>
    <message>
        <source>two lines (both diagonals)</source>
        <translation>dos líneas (ambas diagonales)</translation>
    </message>
    <message>
        <source>two lines (%1 and %2)</source>
        <translation>dos líneas (%1 y %2)</translation>
    </message>
    <message>
        <source>four corners</source>
        <translation>cuatro esquinas</translation>
    </message>
    <message>
        <source>both diagonals</source>
        <translation>ambas diagonales</translation>
    </message>
    <message>
        <source>full card</source>
        <translation>cartón lleno</translation>
    </message>
    <message>
        <source>Bingo: %1</source>
        <translation>Bingo: %1</translation>
    </message>
    <message>
        <source>No bingo: %1 more for %2</source>
        <translation>Sin bingo: %2, %1 por cantar</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Cell %1, called</source>
        <translation>Casilla %1, cantada</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>The question list is empty. Open the list the deck was dealt from, then check again.</source>
        <translation>La lista de preguntas está vacía. Abra la lista con la que se generó la serie y vuelva a verificar.</translation>
    </message>
    <message>
        <source>Type the deck code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>Escriba el código de serie impreso en el cartón, por ejemplo K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deck code. Type the code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>“%1” no es un código de serie. Escriba el código impreso en el cartón, por ejemplo K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>Type the card&apos;s number, as printed on the card.</source>
        <translation>Escriba el número del cartón, tal como aparece impreso en él.</translation>
    </message>
    <message>
        <source>Card %1 cannot be checked: only cards 1 to %2 of a deck can be dealt again.</source>
        <translation>No se puede verificar el cartón %1: solo los cartones 1 a %2 de una serie se pueden volver a generar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a card number. Type the number printed on the card: cards are numbered from 1.</source>
        <translation>“%1” no es un número de cartón. Escriba el número impreso en el cartón: los cartones se numeran a partir de 1.</translation>
    </message>
    <message>
        <source>Deck %1 was not dealt from this question list, or the list has changed since it was dealt.</source>
        <translation>La serie %1 no se generó con esta lista de preguntas, o la lista ha cambiado desde entonces.</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>Verificar cartón</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>Serie:</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>N.º:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Card shown</source>
        <translation>Cartón mostrado</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>This deck has an older, eight-character code, which checks the list less well: if the list has changed since the deck was printed, this may not be the printed card.</source>
        <translation>Esta serie tiene un código antiguo de ocho caracteres, que verifica peor la lista: si la lista ha cambiado desde que se imprimió la serie, puede que este no sea el cartón impreso.</translation>
    </message>
    <message>
        <source>Card %1 of deck %2</source>
        <translation>Cartón %1 de la serie %2</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Cartón %1 · Serie %2</translation>
    </message>
    <message>
        <source>Dealing the deck again: card %1 of %2</source>
        <translation>Volviendo a generar la serie: cartón %1 de %2</translation>
    </message>
    <message>
        <source>The question list changed while the card was being dealt. Check again.</source>
        <translation>La lista de preguntas cambió mientras se generaba el cartón. Vuelva a verificar.</translation>
    </message>
    <message>
        <source>Checking stopped: card %1 was not dealt.</source>
        <translation>Verificación detenida: no se generó el cartón %1.</translation>
    </message>
    <message>
        <source>Nothing has been called yet.</source>
        <translation>Todavía no se ha cantado nada.</translation>
    </message>
    <message>
        <source>Type the deck code and the card number printed on the card, then press Check.</source>
        <translation>Escriba el código de serie y el número de cartón impresos en el cartón y pulse Verificar.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Sugerencia</translation>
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
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>no está abierto</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Tessaline can read</source>
        <translation>ocupa más de %1, más de lo que Tessaline puede leer</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>You have already started entering questions. You need to press Reset to clear the existing questions before opening a new document.</source>
        <translation>Ya ha empezado a introducir preguntas. Pulse Vaciar para borrar las preguntas existentes antes de abrir un documento nuevo.</translation>
    </message>
    <message>
        <source>You have not entered any questions into Tessaline yet.</source>
        <translation>Todavía no ha introducido ninguna pregunta en Tessaline.</translation>
    </message>
    <message>
        <source>The file nolonger exists or has been moved.</source>
        <translation>El archivo ya no existe o se ha movido.</translation>
    </message>
    <message>
        <source>Tessaline could not open “%1”: %2.</source>
        <translation>Tessaline no pudo abrir “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not read “%1”: %2.</source>
        <translation>Tessaline no pudo leer “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not import “%1”: %2.</source>
        <translation>Tessaline no pudo importar “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not export the questions to “%1”: %2.</source>
        <translation>Tessaline no pudo exportar las preguntas a “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not save “%1”: %2.</source>
        <translation>Tessaline no pudo guardar “%1”: %2.</translation>
    </message>
    <message>
        <source>Save your file</source>
        <translation>Guardar el archivo</translation>
    </message>
    <message>
        <source>Enter a filename</source>
        <translation>Escriba un nombre de archivo</translation>
    </message>
    <message>
        <source>This file is not the correct type of document. Tessaline cannot read it.</source>
        <translation>Este archivo no es del tipo de documento correcto. Tessaline no puede leerlo.</translation>
    </message>
    <message>
        <source>“%1” ends after %2 of the %3 questions it announces. The %2 complete questions have been loaded.</source>
        <translation>“%1” termina tras %2 de las %3 preguntas que anuncia. Se han cargado las %2 preguntas completas.</translation>
    </message>
    <message>
        <source>Select a Tessaline Document</source>
        <translation>Seleccionar un documento de Tessaline</translation>
    </message>
</context>
<context>
    <name>FreeSpaceDialog</name>
    <message>
        <source>Free Space Text</source>
        <translation>Texto de la casilla libre</translation>
    </message>
    <message>
        <source>The centre cell&apos;s text (empty for the program&apos;s name):</source>
        <translation>Texto de la casilla central (vacío para el nombre del programa):</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>1 row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>%L1 rows</source>
        <translation>%L1 filas</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Importar preguntas</translation>
    </message>
    <message>
        <source>%1 will be added to the end of the list from %2.</source>
        <translation>Se añadirán al final de la lista desde %2: %1.</translation>
    </message>
    <message>
        <source>%1 with no answer</source>
        <translation>%1 sin respuesta</translation>
    </message>
    <message>
        <source>%1 with no question</source>
        <translation>%1 sin pregunta</translation>
    </message>
    <message>
        <source>%1 skipped: %2.</source>
        <translation>Se omitirán: %1 (%2).</translation>
    </message>
    <message>
        <source>Note: %1 longer than the entry window allows. They are added as they are, as documents keep them.</source>
        <translation>Nota: %1 la longitud que permite la ventana de entrada. Se añaden tal cual, como las guardan los documentos.</translation>
    </message>
    <message>
        <source>1 row is</source>
        <translation>1 fila supera</translation>
    </message>
    <message>
        <source>%L1 rows are</source>
        <translation>%L1 filas superan</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Primeras filas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>The first row holds headings</source>
        <translation>La primera fila contiene los encabezados</translation>
    </message>
</context>
<context>
    <name>MenuBar1</name>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Import Questions...</source>
        <translation>Importar preguntas...</translation>
    </message>
    <message>
        <source>Export Questions as CSV...</source>
        <translation>Exportar preguntas como CSV...</translation>
    </message>
    <message>
        <source>Save Cards as Pictures...</source>
        <translation>Guardar cartones como imágenes...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Copiar cartón</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>About Tessaline...</source>
        <translation>Acerca de Tessaline...</translation>
    </message>
    <message>
        <source>Number Batch Cards</source>
        <translation>Numerar los cartones de lote</translation>
    </message>
    <message>
        <source>Winning Pattern</source>
        <translation>Figura ganadora</translation>
    </message>
    <message>
        <source>Call Questions...</source>
        <translation>Cantar preguntas...</translation>
    </message>
    <message>
        <source>Check Card...</source>
        <translation>Verificar cartón...</translation>
    </message>
    <message>
        <source>One Card a Sheet</source>
        <translation>Un cartón por hoja</translation>
    </message>
    <message>
        <source>Two Cards a Sheet</source>
        <translation>Dos cartones por hoja</translation>
    </message>
    <message>
        <source>Four Cards a Sheet</source>
        <translation>Cuatro cartones por hoja</translation>
    </message>
    <message>
        <source>Cut Marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>PDF on Letter Paper</source>
        <translation>PDF en papel Carta</translation>
    </message>
    <message>
        <source>PDF on A4 Paper</source>
        <translation>PDF en papel A4</translation>
    </message>
    <message>
        <source>Free Space Text...</source>
        <translation>Texto de la casilla libre...</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Cualquier línea</translation>
    </message>
    <message>
        <source>Two Lines</source>
        <translation>Dos líneas</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Cuatro esquinas</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>Ambas diagonales</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Cartón lleno</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Diseño</translation>
    </message>
    <message>
        <source>One Large Card a Sheet</source>
        <translation>Un cartón grande por hoja</translation>
    </message>
    <message>
        <source>Play on Phones...</source>
        <translation>Jugar en móviles...</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>el archivo “%1”</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <translation>la impresora “%1”</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped. What you print waits in its queue and comes out once the printer is started again.</source>
        <translation>La impresora “%1” está detenida. Lo que imprima esperará en su cola y saldrá cuando la impresora vuelva a ponerse en marcha.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs, so nothing was printed. Let it accept jobs again in the system&apos;s printer settings, then try again.</source>
        <translation>La impresora “%1” no acepta trabajos, así que no se imprimió nada. Permita que vuelva a aceptar trabajos en la configuración de impresoras del sistema y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <source>Phones</source>
        <translation>Móviles</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Join link:</source>
        <translation>Enlace para unirse:</translation>
    </message>
    <message>
        <source>QR code of the join link</source>
        <translation>Código QR del enlace para unirse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Cartón</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Reclamación</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Accept Verdict</source>
        <translation>Aceptar veredicto</translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation>Quitar jugador</translation>
    </message>
    <message>
        <source>The game could not be served: %1</source>
        <translation>No se pudo ofrecer la partida: %1</translation>
    </message>
    <message>
        <source>This computer is on no private network: only a browser on this computer can join.</source>
        <translation>Este ordenador no está en ninguna red privada: solo un navegador de este ordenador puede unirse.</translation>
    </message>
    <message>
        <source>Players join by scanning the code, or by opening the link, on this network.</source>
        <translation>Los jugadores se unen escaneando el código o abriendo el enlace, en esta red.</translation>
    </message>
    <message>
        <source>Start serves the game to phones on this computer&apos;s network.</source>
        <translation>Iniciar ofrece la partida a los móviles de la red de este ordenador.</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 jugadores</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 (accepted)</source>
        <translation>%1 (aceptado)</translation>
    </message>
</context>
<context>
    <name>PlayServer</name>
    <message>
        <source>Card %1</source>
        <translation>Cartón %1</translation>
    </message>
    <message>
        <source>%1, card %2</source>
        <translation>%1, cartón %2</translation>
    </message>
    <message>
        <source>%1: Bingo, %2</source>
        <translation>%1: bingo, %2</translation>
    </message>
    <message>
        <source>%1: not yet, %2 more for %3</source>
        <translation>%1: todavía no, faltan %2 para %3</translation>
    </message>
    <message>
        <source>; 1 cell marked that was not called</source>
        <translation>; 1 casilla marcada no se ha cantado</translation>
    </message>
    <message>
        <source>; %1 cells marked that were not called</source>
        <translation>; %1 casillas marcadas no se han cantado</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Cartón %1 · Serie %2</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
</context>
<context>
    <name>QtSpeaker</name>
    <message>
        <source>no voice</source>
        <translation>sin voz</translation>
    </message>
    <message>
        <source>No text-to-speech engine is installed.</source>
        <translation>No hay ningún motor de texto a voz instalado.</translation>
    </message>
    <message>
        <source>No voice can read aloud here (%1).</source>
        <translation>Ninguna voz puede leer en voz alta aquí (%1).</translation>
    </message>
    <message>
        <source>The voice stopped working: %1</source>
        <translation>La voz ha dejado de funcionar: %1</translation>
    </message>
</context>
<context>
    <name>QuestionSheet</name>
    <message>
        <source>There is currently no data to send to the printer.</source>
        <translation>En este momento no hay datos que enviar a la impresora.</translation>
    </message>
    <message>
        <source>Tessaline will only print the first 85 entries. Please contact the maker of Tessaline if you need to print longer lists.</source>
        <translation>Tessaline solo imprimirá las 85 primeras entradas. Póngase en contacto con el autor de Tessaline si necesita imprimir listas más largas.</translation>
    </message>
    <message>
        <source>The question list could not be sent to %1.</source>
        <translation>No se pudo enviar la lista de preguntas hacia %1.</translation>
    </message>
    <message>
        <source>Questions from Tessaline</source>
        <translation>Preguntas de Tessaline</translation>
    </message>
    <message>
        <source>Topic : %1</source>
        <translation>Tema: %1</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Reading aloud is not available.</source>
        <translation>La lectura en voz alta no está disponible.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetCommands</name>
    <message>
        <source>Import Questions</source>
        <translation>Importar preguntas</translation>
    </message>
    <message>
        <source>CSV and text files (*.csv *.tsv *.txt)</source>
        <translation>Archivos CSV y de texto (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The clipboard holds no rows to paste. Copy rows of questions and answers from a spreadsheet, two columns side by side, then paste them into the list.</source>
        <translation>El portapapeles no contiene filas que pegar. Copie filas de preguntas y respuestas de una hoja de cálculo, en dos columnas contiguas, y péguelas en la lista.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>el portapapeles</translation>
    </message>
    <message>
        <source>Tessaline could not paste the rows on the clipboard: %1.</source>
        <translation>Tessaline no pudo pegar las filas del portapapeles: %1.</translation>
    </message>
    <message>
        <source>The list has no questions to export.</source>
        <translation>La lista no tiene preguntas que exportar.</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Exportar preguntas como CSV</translation>
    </message>
    <message>
        <source>it is not a text file of questions and answers</source>
        <translation>no es un archivo de texto de preguntas y respuestas</translation>
    </message>
    <message>
        <source>no row in it has both a question and an answer</source>
        <translation>ninguna de sus filas tiene a la vez pregunta y respuesta</translation>
    </message>
    <message>
        <source>the quote that opens on line %1 is never closed</source>
        <translation>las comillas que se abren en la línea %1 nunca se cierran</translation>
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
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>&lt;-Bingo Card</source>
        <translation>&lt;-Cartón</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Centro %1</translation>
    </message>
    <message>
        <source>Print Card...</source>
        <translation>Impr. cartón...</translation>
    </message>
    <message>
        <source>Print List...</source>
        <translation>Impr. lista...</translation>
    </message>
    <message>
        <source>Print Random Cards to Default Printer</source>
        <translation>Cartones al azar en la impresora por defecto</translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation>N.º de cartones:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>A PDF</translation>
    </message>
    <message>
        <source>Save PDF to Desktop</source>
        <translation>Guardar el PDF en el Escritorio</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Preguntas:</translation>
    </message>
    <message>
        <source>Document Loaded</source>
        <translation>Documento cargado</translation>
    </message>
    <message>
        <source>You have fewer than 25 questions. There will be some duplicates on the Bingo card.</source>
        <translation>Tiene menos de 25 preguntas. Habrá algunas repetidas en el cartón de bingo.</translation>
    </message>
    <message>
        <source>You must have at least one question entered to generate a bingo card.</source>
        <translation>Debe introducir al menos una pregunta para generar un cartón de bingo.</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before closing?</source>
        <translation>¿Desea guardar los cambios de este documento antes de cerrarlo?</translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes will be lost. </source>
        <translation>Si no guarda, se perderán los cambios. </translation>
    </message>
    <message>
        <source>You have not yet generated a card.</source>
        <translation>Todavía no ha generado ningún cartón.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running the game. You can look at the game here as it was when this copy started, but not call.</source>
        <translation>Otra copia de Tessaline está llevando la partida. Puede verla aquí tal como estaba cuando se inició esta copia, pero no cantar.</translation>
    </message>
    <message>
        <source>Look Only</source>
        <translation>Solo ver</translation>
    </message>
    <message>
        <source>Tessaline could not save the game in “%1”: %2. The game goes on, and is saved as soon as the file can be written again.</source>
        <translation>Tessaline no pudo guardar la partida en «%1»: %2. La partida continúa y se guardará en cuanto se pueda volver a escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>WinningPattern</name>
    <message>
        <source>Two Lines</source>
        <translation>Dos líneas</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Cuatro esquinas</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>Ambas diagonales</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Cartón lleno</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Cualquier línea</translation>
    </message>
</context>
<context>
    <name>editwindow</name>
    <message>
        <source>Add-&gt;</source>
        <translation>Añadir-&gt;</translation>
    </message>
    <message>
        <source>Edit-&gt;</source>
        <translation>Editar-&gt;</translation>
    </message>
    <message>
        <source>Question Entry</source>
        <translation>Entrada de preguntas</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Respuesta:</translation>
    </message>
    <message>
        <source>Open Existing...</source>
        <translation>Abrir archivo...</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Fila:</translation>
    </message>
    <message>
        <source>You must enter a question and an answer.</source>
        <translation>Debe introducir una pregunta y una respuesta.</translation>
    </message>
    <message>
        <source>The entry you were editing is no longer in the list. Your text is still in the fields: press Add-&gt; to add it as a new entry.</source>
        <translation>La entrada que estaba editando ya no está en la lista. Su texto sigue en los campos: pulse Añadir-&gt; para añadirla como entrada nueva.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Makes bingo cards for a question game.</source>
        <translation>Crea cartones de bingo para un juego de preguntas.</translation>
    </message>
    <message>
        <source>A question document to open.</source>
        <translation>Un documento de preguntas que abrir.</translation>
    </message>
</context>
</TS>
