<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Author</name>
    <message>
        <source>About Tessaline</source>
        <translation>Sobre o Tessaline</translation>
    </message>
    <message>
        <source>Tessaline %1</source>
        <translation>Tessaline %1</translation>
    </message>
    <message>
        <source>by the Tessaline developers</source>
        <translation>pelos desenvolvedores do Tessaline</translation>
    </message>
    <message>
        <source>Questions and ideas are welcome</source>
        <translation>Perguntas e ideias são bem-vindas</translation>
    </message>
    <message>
        <source>Visit the Software Index Page for Updates</source>
        <translation>Visite a página do programa para atualizações</translation>
    </message>
</context>
<context>
    <name>CallWindow</name>
    <message>
        <source>Call Questions</source>
        <translation>Chamar perguntas</translation>
    </message>
    <message>
        <source>Winning pattern: %1</source>
        <translation>Padrão vencedor: %1</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Winning pattern</source>
        <translation>Padrão vencedor</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Shows the question before (Left arrow)</source>
        <translation>Mostra a pergunta anterior (seta para a esquerda)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Calls the next question (Space or Right arrow)</source>
        <translation>Chama a próxima pergunta (Espaço ou seta para a direita)</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Mostrar resposta</translation>
    </message>
    <message>
        <source>Shows the answer (A)</source>
        <translation>Mostra a resposta (A)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Starts again in a new order, with nothing called</source>
        <translation>Recomeça em uma nova ordem, sem nenhuma pergunta chamada</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Shows the window on the whole screen, and back (F11)</source>
        <translation>Mostra a janela em tela cheia e volta ao normal (F11)</translation>
    </message>
    <message>
        <source>Called</source>
        <translation>Chamadas</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>%1 was called but is no longer in the question list, so it no longer counts as called.</source>
        <translation>A resposta %1 foi chamada, mas não está mais na lista de perguntas, então não conta mais como chamada.</translation>
    </message>
    <message>
        <source>%1 called questions are no longer in the question list, so they no longer count as called: %2.</source>
        <translation>%1 perguntas chamadas não estão mais na lista de perguntas, então não contam mais como chamadas: %2.</translation>
    </message>
    <message>
        <source>The other calls stand.</source>
        <translation>As outras chamadas continuam valendo.</translation>
    </message>
    <message>
        <source>Nothing counts as called now.</source>
        <translation>Agora nenhuma pergunta conta como chamada.</translation>
    </message>
    <message>
        <source>There are no questions to call.</source>
        <translation>Não há perguntas para chamar.</translation>
    </message>
    <message>
        <source>Press Next to call the first question.</source>
        <translation>Pressione Próxima para chamar a primeira pergunta.</translation>
    </message>
    <message>
        <source>1 question to call</source>
        <translation>1 pergunta para chamar</translation>
    </message>
    <message>
        <source>%1 questions to call</source>
        <translation>%1 perguntas para chamar</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pergunta %1 de %2</translation>
    </message>
    <message>
        <source>Nothing called yet</source>
        <translation>Nenhuma pergunta chamada ainda</translation>
    </message>
    <message>
        <source>Called, the latest first: %1</source>
        <translation>Chamadas, da mais recente: %1</translation>
    </message>
    <message>
        <source>Start a new game? The questions called so far will be forgotten.</source>
        <translation>Começar um novo jogo? As perguntas chamadas até agora serão esquecidas.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running this game: this window only shows it as it was when this copy started.</source>
        <translation>Outra cópia do Tessaline está conduzindo este jogo: esta janela apenas o mostra como estava quando esta cópia foi iniciada.</translation>
    </message>
    <message>
        <source>Called, the latest first: %1, and %2 more</source>
        <translation>Chamadas, a última primeiro: %1, e mais %2</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Space or →: next</source>
        <translation>Espaço ou →: próxima</translation>
    </message>
    <message>
        <source>←: back</source>
        <translation>←: anterior</translation>
    </message>
    <message>
        <source>A: answer</source>
        <translation>A: resposta</translation>
    </message>
    <message>
        <source>F11 or Esc: leave full screen</source>
        <translation>F11 ou Esc: sair da tela cheia</translation>
    </message>
    <message>
        <source>Reads each new question aloud (R)</source>
        <translation>Lê em voz alta cada pergunta nova (R)</translation>
    </message>
    <message>
        <source>Read Aloud is off: %1</source>
        <translation>Ler em voz alta está desligado: %1</translation>
    </message>
    <message>
        <source>R: read aloud (on)</source>
        <translation>R: ler em voz alta (ligado)</translation>
    </message>
    <message>
        <source>R: read aloud (off)</source>
        <translation>R: ler em voz alta (desligado)</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>J: join code</source>
        <translation>J: código para entrar</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Código para entrar</translation>
    </message>
</context>
<context>
    <name>CalledBoard</name>
    <message>
        <source>and %L1 more</source>
        <translation>e mais %L1</translation>
    </message>
</context>
<context>
    <name>CardBatch</name>
    <message>
        <source>Card %1 of %2 · Deck %3</source>
        <translation>Cartela %1 de %2 · Lote %3</translation>
    </message>
    <message>
        <source>1 of the %1 cards shares a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>1 das %1 cartelas tem uma linha completa em comum com uma cartela anterior: a lista tem perguntas de menos para que tantas cartelas sejam diferentes em todas as linhas.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards share a complete line with an earlier card: the list has too few questions for that many cards to differ in every line.</source>
        <translation>%1 das %2 cartelas têm uma linha completa em comum com uma cartela anterior: a lista tem perguntas de menos para que tantas cartelas sejam diferentes em todas as linhas.</translation>
    </message>
    <message>
        <source>You have not added any questions yet. Click the button labeled Add Questions to create the content for your bingo card.</source>
        <translation>Você ainda não adicionou nenhuma pergunta. Clique no botão Adicionar para criar o conteúdo da sua cartela de bingo.</translation>
    </message>
    <message>
        <source>To use this feature, you must first enter the number of random bingo cards you would like.</source>
        <translation>Para usar este recurso, primeiro informe quantas cartelas de bingo aleatórias você deseja.</translation>
    </message>
    <message>
        <source>Saving cards to the PDF file: %1 of %2 done</source>
        <translation>Salvando cartelas no arquivo PDF: %1 de %2 concluídas</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar as cartelas como &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>there is no Desktop folder.</source>
        <translation>não existe uma pasta Área de Trabalho.</translation>
    </message>
    <message>
        <source>Saving cards as pictures: %1 of %2 done</source>
        <translation>Salvando cartelas como imagens: %1 de %2 concluídas</translation>
    </message>
    <message>
        <source>Save Cards as Pictures</source>
        <translation>Salvar cartelas como imagens</translation>
    </message>
    <message>
        <source>The cards could not be saved as pictures in &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar as cartelas como imagens em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the folder cannot be written to.</source>
        <translation>não é possível gravar na pasta.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>a pasta não existe.</translation>
    </message>
    <message>
        <source>One of the pictures&apos; names is already taken in &quot;%1&quot;. Replace that file?</source>
        <translation>Um dos nomes das imagens já está em uso em &quot;%1&quot;. Substituir esse arquivo?</translation>
    </message>
    <message>
        <source>%1 of the pictures&apos; names are already taken in &quot;%2&quot;. Replace those files?</source>
        <translation>%1 dos nomes das imagens já estão em uso em &quot;%2&quot;. Substituir esses arquivos?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be saved: %2</source>
        <translation>Não foi possível salvar a imagem &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The %1 pictures before it were saved.</source>
        <translation>As %1 imagens anteriores foram salvas.</translation>
    </message>
    <message>
        <source>the picture could not be made.</source>
        <translation>não foi possível criar a imagem.</translation>
    </message>
    <message>
        <source>The saving of pictures was stopped: %1 of the %2 cards were saved in &quot;%3&quot;.</source>
        <translation>O salvamento das imagens foi interrompido: %1 das %2 cartelas foram salvas em &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Printing cards: %1 of %2 done</source>
        <translation>Imprimindo cartelas: %1 de %2 concluídas</translation>
    </message>
    <message>
        <source>There is no default printer to print the cards on. Choose a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Não há uma impressora padrão para imprimir as cartelas. Escolha uma impressora padrão nas configurações de impressora do sistema e tente novamente.</translation>
    </message>
    <message>
        <source>%1 of the %2 cards could not be sent to %3.</source>
        <translation>Não foi possível enviar %1 das %2 cartelas %3.</translation>
    </message>
</context>
<context>
    <name>CardLines</name>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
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
        <translation>Não foi possível enviar a cartela %1.</translation>
    </message>
</context>
<context>
    <name>CardVerdict</name>
    <message>
        <source>two lines (both diagonals)</source>
        <translation>duas linhas (as duas diagonais)</translation>
    </message>
    <message>
        <source>two lines (%1 and %2)</source>
        <translation>duas linhas (%1 e %2)</translation>
    </message>
    <message>
        <source>four corners</source>
        <translation>quatro cantos</translation>
    </message>
    <message>
        <source>both diagonals</source>
        <translation>as duas diagonais</translation>
    </message>
    <message>
        <source>full card</source>
        <translation>cartela cheia</translation>
    </message>
    <message>
        <source>Bingo: %1</source>
        <translation>Bingo: %1</translation>
    </message>
    <message>
        <source>No bingo: %1 more for %2</source>
        <translation>Sem bingo: mais %1 para %2</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Cell %1, called</source>
        <translation>Casa %1, chamada</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Casa %1</translation>
    </message>
    <message>
        <source>The question list is empty. Open the list the deck was dealt from, then check again.</source>
        <translation>A lista de perguntas está vazia. Abra a lista da qual o lote foi sorteado e confira novamente.</translation>
    </message>
    <message>
        <source>Type the deck code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>Digite o código do lote impresso na cartela, por exemplo K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deck code. Type the code printed on the card, for example K7QM-2XAB-9DHR.</source>
        <translation>&quot;%1&quot; não é um código de lote. Digite o código impresso na cartela, por exemplo K7QM-2XAB-9DHR.</translation>
    </message>
    <message>
        <source>Type the card&apos;s number, as printed on the card.</source>
        <translation>Digite o número da cartela, como está impresso nela.</translation>
    </message>
    <message>
        <source>Card %1 cannot be checked: only cards 1 to %2 of a deck can be dealt again.</source>
        <translation>A cartela %1 não pode ser conferida: só as cartelas de 1 a %2 de um lote podem ser sorteadas novamente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a card number. Type the number printed on the card: cards are numbered from 1.</source>
        <translation>&quot;%1&quot; não é um número de cartela. Digite o número impresso na cartela: as cartelas são numeradas a partir de 1.</translation>
    </message>
    <message>
        <source>Deck %1 was not dealt from this question list, or the list has changed since it was dealt.</source>
        <translation>O lote %1 não foi sorteado desta lista de perguntas, ou a lista mudou desde o sorteio.</translation>
    </message>
    <message>
        <source>Check Card</source>
        <translation>Conferir cartela</translation>
    </message>
    <message>
        <source>Deck:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Cart.:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Card shown</source>
        <translation>Cartela exibida</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>This deck has an older, eight-character code, which checks the list less well: if the list has changed since the deck was printed, this may not be the printed card.</source>
        <translation>Este lote tem um código antigo, de oito caracteres, que confere a lista com menos precisão: se a lista mudou desde que o lote foi impresso, esta pode não ser a cartela impressa.</translation>
    </message>
    <message>
        <source>Card %1 of deck %2</source>
        <translation>Cartela %1 do lote %2</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Cartela %1 · Lote %2</translation>
    </message>
    <message>
        <source>Dealing the deck again: card %1 of %2</source>
        <translation>Sorteando o lote novamente: cartela %1 de %2</translation>
    </message>
    <message>
        <source>The question list changed while the card was being dealt. Check again.</source>
        <translation>A lista de perguntas mudou enquanto a cartela era sorteada. Confira novamente.</translation>
    </message>
    <message>
        <source>Checking stopped: card %1 was not dealt.</source>
        <translation>Conferência interrompida: a cartela %1 não foi sorteada.</translation>
    </message>
    <message>
        <source>Nothing has been called yet.</source>
        <translation>Nenhuma pergunta foi chamada ainda.</translation>
    </message>
    <message>
        <source>Type the deck code and the card number printed on the card, then press Check.</source>
        <translation>Digite o código do lote e o número impressos na cartela e clique em Conferir.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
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
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is not open</source>
        <translation>não está aberto</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Tessaline can read</source>
        <translation>é maior que %1, mais do que o Tessaline consegue ler</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>You have already started entering questions. You need to press Reset to clear the existing questions before opening a new document.</source>
        <translation>Você já começou a digitar perguntas. Pressione Zerar para apagar as perguntas existentes antes de abrir um novo documento.</translation>
    </message>
    <message>
        <source>You have not entered any questions into Tessaline yet.</source>
        <translation>Você ainda não digitou nenhuma pergunta no Tessaline.</translation>
    </message>
    <message>
        <source>The file nolonger exists or has been moved.</source>
        <translation>O arquivo não existe mais ou foi movido.</translation>
    </message>
    <message>
        <source>Tessaline could not open “%1”: %2.</source>
        <translation>O Tessaline não conseguiu abrir “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not read “%1”: %2.</source>
        <translation>O Tessaline não conseguiu ler “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not import “%1”: %2.</source>
        <translation>O Tessaline não conseguiu importar “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not export the questions to “%1”: %2.</source>
        <translation>O Tessaline não conseguiu exportar as perguntas para “%1”: %2.</translation>
    </message>
    <message>
        <source>Tessaline could not save “%1”: %2.</source>
        <translation>O Tessaline não conseguiu salvar “%1”: %2.</translation>
    </message>
    <message>
        <source>Save your file</source>
        <translation>Salve seu arquivo</translation>
    </message>
    <message>
        <source>Enter a filename</source>
        <translation>Digite um nome de arquivo</translation>
    </message>
    <message>
        <source>This file is not the correct type of document. Tessaline cannot read it.</source>
        <translation>Este arquivo não é do tipo de documento correto. O Tessaline não consegue lê-lo.</translation>
    </message>
    <message>
        <source>“%1” ends after %2 of the %3 questions it announces. The %2 complete questions have been loaded.</source>
        <translation>“%1” termina após %2 das %3 perguntas que anuncia. As %2 perguntas completas foram carregadas.</translation>
    </message>
    <message>
        <source>Select a Tessaline Document</source>
        <translation>Selecione um documento do Tessaline</translation>
    </message>
</context>
<context>
    <name>FreeSpaceDialog</name>
    <message>
        <source>Free Space Text</source>
        <translation>Texto da casa livre</translation>
    </message>
    <message>
        <source>The centre cell&apos;s text (empty for the program&apos;s name):</source>
        <translation>O texto da casa central (vazio para o nome do programa):</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>1 row</source>
        <translation>1 linha</translation>
    </message>
    <message>
        <source>%L1 rows</source>
        <translation>%L1 linhas</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>Importar perguntas</translation>
    </message>
    <message>
        <source>%1 will be added to the end of the list from %2.</source>
        <translation>Adição ao final da lista: %1 (origem: %2).</translation>
    </message>
    <message>
        <source>%1 with no answer</source>
        <translation>%1 sem resposta</translation>
    </message>
    <message>
        <source>%1 with no question</source>
        <translation>%1 sem pergunta</translation>
    </message>
    <message>
        <source>%1 skipped: %2.</source>
        <translation>Fora da importação: %1 (%2).</translation>
    </message>
    <message>
        <source>Note: %1 longer than the entry window allows. They are added as they are, as documents keep them.</source>
        <translation>Observação: %1 acima do limite da janela de entrada. Elas são adicionadas como estão, assim como os documentos as guardam.</translation>
    </message>
    <message>
        <source>1 row is</source>
        <translation>1 linha está</translation>
    </message>
    <message>
        <source>%L1 rows are</source>
        <translation>%L1 linhas estão</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Primeiras linhas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>The first row holds headings</source>
        <translation>A primeira linha contém os cabeçalhos</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Import Questions...</source>
        <translation>Importar perguntas...</translation>
    </message>
    <message>
        <source>Export Questions as CSV...</source>
        <translation>Exportar perguntas como CSV...</translation>
    </message>
    <message>
        <source>Save Cards as Pictures...</source>
        <translation>Salvar cartelas como imagens...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Copy Card</source>
        <translation>Copiar cartela</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>About Tessaline...</source>
        <translation>Sobre o Tessaline...</translation>
    </message>
    <message>
        <source>Number Batch Cards</source>
        <translation>Numerar cartelas do lote</translation>
    </message>
    <message>
        <source>Winning Pattern</source>
        <translation>Padrão vencedor</translation>
    </message>
    <message>
        <source>Call Questions...</source>
        <translation>Chamar perguntas...</translation>
    </message>
    <message>
        <source>Check Card...</source>
        <translation>Conferir cartela...</translation>
    </message>
    <message>
        <source>One Card a Sheet</source>
        <translation>Uma cartela por folha</translation>
    </message>
    <message>
        <source>Two Cards a Sheet</source>
        <translation>Duas cartelas por folha</translation>
    </message>
    <message>
        <source>Four Cards a Sheet</source>
        <translation>Quatro cartelas por folha</translation>
    </message>
    <message>
        <source>Cut Marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>PDF on Letter Paper</source>
        <translation>PDF em papel Carta</translation>
    </message>
    <message>
        <source>PDF on A4 Paper</source>
        <translation>PDF em papel A4</translation>
    </message>
    <message>
        <source>Free Space Text...</source>
        <translation>Texto da casa livre...</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Qualquer linha</translation>
    </message>
    <message>
        <source>Two Lines</source>
        <translation>Duas linhas</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Quatro cantos</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>As duas diagonais</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Cartela cheia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>One Large Card a Sheet</source>
        <translation>Uma cartela grande por folha</translation>
    </message>
    <message>
        <source>Play on Phones...</source>
        <translation>Jogar nos celulares...</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>para o arquivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <translation>para a impressora &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped. What you print waits in its queue and comes out once the printer is started again.</source>
        <translation>A impressora &quot;%1&quot; está parada. O que você imprimir fica aguardando na fila e sai assim que a impressora for iniciada novamente.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs, so nothing was printed. Let it accept jobs again in the system&apos;s printer settings, then try again.</source>
        <translation>A impressora &quot;%1&quot; não está aceitando trabalhos, então nada foi impresso. Permita que ela volte a aceitar trabalhos nas configurações de impressora do sistema e tente novamente.</translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <source>Phones</source>
        <translation>Celulares</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Join link:</source>
        <translation>Link para entrar:</translation>
    </message>
    <message>
        <source>QR code of the join link</source>
        <translation>Código QR do link para entrar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Cartela</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Accept Verdict</source>
        <translation>Aceitar veredito</translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation>Remover jogador</translation>
    </message>
    <message>
        <source>The game could not be served: %1</source>
        <translation>Não foi possível oferecer o jogo: %1</translation>
    </message>
    <message>
        <source>This computer is on no private network: only a browser on this computer can join.</source>
        <translation>Este computador não está em nenhuma rede privada: só um navegador deste computador pode entrar.</translation>
    </message>
    <message>
        <source>Players join by scanning the code, or by opening the link, on this network.</source>
        <translation>Os jogadores entram lendo o código ou abrindo o link, nesta rede.</translation>
    </message>
    <message>
        <source>Start serves the game to phones on this computer&apos;s network.</source>
        <translation>Iniciar oferece o jogo aos celulares da rede deste computador.</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 jogador</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 jogadores</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sem nome)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>%1 (accepted)</source>
        <translation>%1 (aceito)</translation>
    </message>
</context>
<context>
    <name>PlayServer</name>
    <message>
        <source>Card %1</source>
        <translation>Cartela %1</translation>
    </message>
    <message>
        <source>%1, card %2</source>
        <translation>%1, cartela %2</translation>
    </message>
    <message>
        <source>%1: Bingo, %2</source>
        <translation>%1: bingo, %2</translation>
    </message>
    <message>
        <source>%1: not yet, %2 more for %3</source>
        <translation>%1: ainda não, faltam %2 para %3</translation>
    </message>
    <message>
        <source>; 1 cell marked that was not called</source>
        <translation>; 1 casa marcada não foi chamada</translation>
    </message>
    <message>
        <source>; %1 cells marked that were not called</source>
        <translation>; %1 casas marcadas não foram chamadas</translation>
    </message>
    <message>
        <source>Card %1 · Deck %2</source>
        <translation>Cartela %1 · Lote %2</translation>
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
        <translation>Não salvar</translation>
    </message>
</context>
<context>
    <name>QtSpeaker</name>
    <message>
        <source>no voice</source>
        <translation>sem voz</translation>
    </message>
    <message>
        <source>No text-to-speech engine is installed.</source>
        <translation>Nenhum mecanismo de conversão de texto em fala está instalado.</translation>
    </message>
    <message>
        <source>No voice can read aloud here (%1).</source>
        <translation>Nenhuma voz pode ler em voz alta aqui (%1).</translation>
    </message>
    <message>
        <source>The voice stopped working: %1</source>
        <translation>A voz parou de funcionar: %1</translation>
    </message>
</context>
<context>
    <name>QuestionSheet</name>
    <message>
        <source>There is currently no data to send to the printer.</source>
        <translation>No momento, não há dados para enviar à impressora.</translation>
    </message>
    <message>
        <source>Tessaline will only print the first 85 entries. Please contact the maker of Tessaline if you need to print longer lists.</source>
        <translation>O Tessaline imprime apenas as primeiras 85 entradas. Entre em contato com o criador do Tessaline se precisar imprimir listas maiores.</translation>
    </message>
    <message>
        <source>The question list could not be sent to %1.</source>
        <translation>Não foi possível enviar a lista de perguntas %1.</translation>
    </message>
    <message>
        <source>Questions from Tessaline</source>
        <translation>Perguntas do Tessaline</translation>
    </message>
    <message>
        <source>Topic : %1</source>
        <translation>Assunto: %1</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Reading aloud is not available.</source>
        <translation>A leitura em voz alta não está disponível.</translation>
    </message>
</context>
<context>
    <name>SpreadsheetCommands</name>
    <message>
        <source>Import Questions</source>
        <translation>Importar perguntas</translation>
    </message>
    <message>
        <source>CSV and text files (*.csv *.tsv *.txt)</source>
        <translation>Arquivos CSV e de texto (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The clipboard holds no rows to paste. Copy rows of questions and answers from a spreadsheet, two columns side by side, then paste them into the list.</source>
        <translation>A área de transferência não tem linhas para colar. Copie linhas de perguntas e respostas de uma planilha, em duas colunas lado a lado, e cole-as na lista.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>área de transferência</translation>
    </message>
    <message>
        <source>Tessaline could not paste the rows on the clipboard: %1.</source>
        <translation>O Tessaline não conseguiu colar as linhas da área de transferência: %1.</translation>
    </message>
    <message>
        <source>The list has no questions to export.</source>
        <translation>A lista não tem perguntas para exportar.</translation>
    </message>
    <message>
        <source>Export Questions as CSV</source>
        <translation>Exportar perguntas como CSV</translation>
    </message>
    <message>
        <source>it is not a text file of questions and answers</source>
        <translation>não é um arquivo de texto com perguntas e respostas</translation>
    </message>
    <message>
        <source>no row in it has both a question and an answer</source>
        <translation>nenhuma linha tem ao mesmo tempo uma pergunta e uma resposta</translation>
    </message>
    <message>
        <source>the quote that opens on line %1 is never closed</source>
        <translation>as aspas abertas na linha %1 nunca são fechadas</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>&lt;-Bingo Card</source>
        <translation>&lt;-Nova cartela</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Centro: %1</translation>
    </message>
    <message>
        <source>Print Card...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Print List...</source>
        <translation>Imprimir lista</translation>
    </message>
    <message>
        <source>Print Random Cards to Default Printer</source>
        <translation>Imprimir cartelas aleatórias na impressora padrão</translation>
    </message>
    <message>
        <source>Number of Cards:</source>
        <translation>Nº de cartelas:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Criar PDF</translation>
    </message>
    <message>
        <source>Save PDF to Desktop</source>
        <translation>Salvar PDF na Área de Trabalho</translation>
    </message>
    <message>
        <source>Current File:</source>
        <translation>Arquivo atual:</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Perguntas:</translation>
    </message>
    <message>
        <source>Document Loaded</source>
        <translation>Documento carregado</translation>
    </message>
    <message>
        <source>You have fewer than 25 questions. There will be some duplicates on the Bingo card.</source>
        <translation>Você tem menos de 25 perguntas. Haverá algumas respostas repetidas na cartela de bingo.</translation>
    </message>
    <message>
        <source>You must have at least one question entered to generate a bingo card.</source>
        <translation>Você precisa ter digitado pelo menos uma pergunta para gerar uma cartela de bingo.</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before closing?</source>
        <translation>Deseja salvar as alterações deste documento antes de fechar?</translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes will be lost. </source>
        <translation>Se você não salvar, suas alterações serão perdidas. </translation>
    </message>
    <message>
        <source>You have not yet generated a card.</source>
        <translation>Você ainda não gerou uma cartela.</translation>
    </message>
    <message>
        <source>Another copy of Tessaline is running the game. You can look at the game here as it was when this copy started, but not call.</source>
        <translation>Outra cópia do Tessaline está conduzindo o jogo. Você pode vê-lo aqui como estava quando esta cópia foi iniciada, mas não chamar.</translation>
    </message>
    <message>
        <source>Look Only</source>
        <translation>Só ver</translation>
    </message>
    <message>
        <source>Tessaline could not save the game in “%1”: %2. The game goes on, and is saved as soon as the file can be written again.</source>
        <translation>O Tessaline não conseguiu salvar o jogo em “%1”: %2. O jogo continua e será salvo assim que o arquivo puder ser gravado novamente.</translation>
    </message>
</context>
<context>
    <name>WinningPattern</name>
    <message>
        <source>Two Lines</source>
        <translation>Duas linhas</translation>
    </message>
    <message>
        <source>Four Corners</source>
        <translation>Quatro cantos</translation>
    </message>
    <message>
        <source>Both Diagonals</source>
        <translation>As duas diagonais</translation>
    </message>
    <message>
        <source>Full Card</source>
        <translation>Cartela cheia</translation>
    </message>
    <message>
        <source>Any Line</source>
        <translation>Qualquer linha</translation>
    </message>
</context>
<context>
    <name>editwindow</name>
    <message>
        <source>Add-&gt;</source>
        <translation>Incluir-&gt;</translation>
    </message>
    <message>
        <source>Edit-&gt;</source>
        <translation>Editar-&gt;</translation>
    </message>
    <message>
        <source>Question Entry</source>
        <translation>Entrada de perguntas</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pergunta:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Resposta:</translation>
    </message>
    <message>
        <source>Open Existing...</source>
        <translation>Abrir existente...</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Linha:</translation>
    </message>
    <message>
        <source>You must enter a question and an answer.</source>
        <translation>Você precisa digitar uma pergunta e uma resposta.</translation>
    </message>
    <message>
        <source>The entry you were editing is no longer in the list. Your text is still in the fields: press Add-&gt; to add it as a new entry.</source>
        <translation>O item que você estava editando não está mais na lista. Seu texto continua nos campos: pressione Incluir-&gt; para adicioná-lo como um novo item.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Makes bingo cards for a question game.</source>
        <translation>Cria cartelas de bingo para um jogo de perguntas.</translation>
    </message>
    <message>
        <source>A question document to open.</source>
        <translation>Um documento de perguntas para abrir.</translation>
    </message>
</context>
</TS>
