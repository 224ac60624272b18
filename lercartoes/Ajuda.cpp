/*
 * Holds the help texts of the lercartoes command line and hands out the one that belongs to a
 * command. The texts are constant raw strings, printed as they are laid out here, line breaks and
 * indentation included. TextoAjuda is the way in: it asks textoFixo for the constant, copies it
 * into a string and puts the reader's port range where the marker {portas} stands. Nothing is kept
 * between calls, so they may come in any order.
 */
#include "Ajuda.h"

#include <string_view>

namespace {

// The text shown when no command is given. It starts right after the opening parenthesis so that
// no blank line comes out first, and its last line break belongs to the text. In this and the
// other raw strings a closing parenthesis directly followed by a double quote ends the literal, so
// wording with quotes inside parentheses needs care: (";") would cut the text short. The exit
// codes listed here are partly repeated in the texts of the commands, and a change to one has to
// be carried to the other.
constexpr const char* Geral = R"(Uso: lercartoes COMANDO ARQUIVOS... [OPÇÕES]

Transforma cartões lidos em dados: decodifica cada cartão pelo layout feito
no Quadrel e grava uma linha CSV por cartão (uma coluna por questão).

Comandos:
  ler LAYOUT.cfg                  lê cartões pela leitora Vexa800
  decodificar LAYOUT.cfg [CARTOES.txt | -]
                                  decodifica um arquivo de textos de cartão
  verificar LAYOUT.cfg...         confere arquivos de layout
  corrigir RESPOSTAS.csv --gabarito GABARITO.csv
                                  corrige as respostas: notas, posições,
                                  lista de revisão e análise dos itens

Opções:
  -h, --help                      mostra esta ajuda; depois de um comando,
                                  a ajuda do comando
  --versao, --version             mostra a versão

Códigos de saída:
  0  sucesso
  1  falha da leitora, ou de leitura ou gravação durante o trabalho;
     em verificar, algum layout recusado
  2  uso incorreto, layout recusado, arquivo de cartões que não abre,
     arquivo de saída recusado; em corrigir, respostas, gabarito ou lista
     da turma recusados

Na planilha: importe o CSV (não o abra com dois cliques) e marque as colunas
como texto, ou as inscrições perdem os zeros à esquerda (004711 vira 4711):
no LibreOffice, na janela de importação, selecione todas as colunas e Tipo da
coluna: Texto; no Excel, Dados > De Texto/CSV > Transformar Dados, tipo Texto.
Nas planilhas em português, use --separador ";" (a vírgula é a marca decimal);
para tabulação, --separador tab.

Veja "lercartoes COMANDO --help" e a página de manual lercartoes(1).
)";

// Help for reading cards from the device. The marker {portas} under --porta is replaced by
// TextoAjuda, so the line ends up longer or shorter than it looks here, and the range must not be
// typed in by hand. Two endings that look like interruptions are given as exit 0, Ctrl-C and a
// closed standard output, while a failed reader call and a malformed card under --estrito give 1.
// Those agree with the table in Geral, where 1 covers failures during the work and 2 covers what
// is refused beforehand.
constexpr const char* Ler =
    R"(Uso: lercartoes ler LAYOUT.cfg [--saida RESULTADO.csv] [--anexar] [--porta N]
                      [--limite N] [--separador C] [--estrito]

Abre a leitora pela biblioteca Vexa800 na porta serial do layout, testa a
comunicação, envia o número de linhas e a forma de leitura do layout e lê
cartões até Ctrl-C, até o limite ou até a leitora encerrar a leitura. Cada
cartão é decodificado e sua linha gravada no disco antes da leitura do
próximo: nenhum cartão lido se perde.

Opções:
  --saida ARQUIVO   grava as linhas em ARQUIVO, que não pode existir (um
                    dispositivo como /dev/null serve); sem --saida, ou com
                    "-", as linhas vão para a saída padrão; um arquivo novo
                    que não recebeu cartão é removido no fim; um nome .xlsx
                    dá uma planilha (inscrições e respostas como texto),
                    escrita no fim a partir de uma cópia CSV oculta ao lado
                    (.ARQUIVO.csv), gravada cartão a cartão e removida depois
  --anexar          continua o ARQUIVO existente, se o cabeçalho dele for o
                    deste layout; a numeração segue a da última linha (não
                    vale para .xlsx)
  --porta N         usa a porta COM N ({portas}) em vez da porta do layout
  --limite N        encerra depois de N cartões
  --separador C     separador dos campos (padrão: vírgula; ";" para planilhas
                    em português; "tab" para tabulação)
  --estrito         um cartão fora do formato não é gravado e encerra a
                    leitura (sai com 1)
  -h, --help        mostra esta ajuda

Um cartão fora do formato (caractere que não é 0, 1 ou X, linhas
incompletas ou a menos que as do layout) é decodificado assim mesmo, como o
formato manda, e anotado na saída de erro com o seu número; o resumo conta
esses cartões.

O progresso vai para a saída de erro: uma linha que se atualiza num terminal
(cartões lidos, cartões com erro, cartões por minuto), abaixo das linhas CSV
quando elas vão para o mesmo terminal; uma linha por cartão nos demais
casos. Ctrl-C encerra a espera, fecha a porta, mostra o resumo e sai com 0.
Uma chamada da leitora que falha é informada pelo nome, a porta é fechada e
o programa sai com 1; as linhas já gravadas ficam no arquivo. Se quem lê a
saída padrão a fecha (como "| head -1"), a leitura termina, a porta é
fechada e o programa sai com 0.

A leitora simulada (a biblioteca Vexa800 de demonstração) lê as variáveis
VEXA800_CARTOES (arquivo de cartões; sem ela, cartões aleatórios),
VEXA800_INTERVALO_MS (pausa antes de cada cartão, padrão 1000),
VEXA800_FALHA (funções que devem falhar, separadas por vírgula) e
VEXA800_REGISTRO (arquivo onde cada chamada é anotada); o lercartoes em si
não lê variáveis de ambiente. Veja lercartoes(1).
)";

// Help for decoding without a reader. The limit of 1080 characters is 90 card lines of 12
// characters each. The option --saida is described differently from that of ler on purpose: here
// the file gets its name only at the end, so an interrupted run leaves nothing, whereas ler adds
// card by card and keeps the rows already written. Someone who copies the paragraph from one text
// to the other would make it false. This text has no marker and comes out of TextoAjuda unchanged.
constexpr const char* Decodificar =
    R"(Uso: lercartoes decodificar LAYOUT.cfg [CARTOES.txt | -] [--saida RESULTADO.csv]
                              [--separador C] [--estrito]

Decodifica, sem leitora, um arquivo de textos de cartão: um cartão por linha,
12 caracteres por linha do cartão ('1' marcado, 'X' lido com erro, outro
caractere sem marca), o mesmo formato do baralho da leitora simulada. Sem
CARTOES.txt, ou com "-", lê a entrada padrão (num terminal, Ctrl-D encerra;
no Windows, Ctrl-Z e Enter). O arquivo é lido aos poucos: a memória usada
não cresce com o tamanho dele.

Opções:
  --saida ARQUIVO   grava as linhas em ARQUIVO, que não pode existir (um
                    dispositivo como /dev/null serve), por um arquivo
                    temporário oculto na mesma pasta que só recebe o nome no
                    fim: falha ou Ctrl-C não deixam arquivo pela metade; sem
                    --saida, ou com "-", as linhas vão para a saída padrão;
                    um nome .xlsx dá uma planilha (inscrições e respostas
                    como texto)
  --separador C     separador dos campos (padrão: vírgula; ";" para planilhas
                    em português; "tab" para tabulação)
  --estrito         a primeira linha fora do formato encerra o trabalho
                    (sai com 1)
  -h, --help        mostra esta ajuda

Uma linha fora do formato (caractere que não é 0, 1 ou X, como um espaço,
uma tabulação ou um x minúsculo; linhas de cartão incompletas ou a menos
que as do layout; mais de 1080 caracteres; arquivo em UTF-16) é
decodificada assim mesmo, como o formato manda, e anotada na saída de erro
com o seu número de linha; o resumo conta essas linhas.

O arquivo: LF ou CR LF; a última linha pode vir sem fim de linha; uma linha
vazia é um cartão em branco; uma marca de ordem de bytes UTF-8 no início é
ignorada.
)";

// Help for checking layouts. NOME, G, L, motivo and texto stand for values in the output and are
// printed literally; {portas} is the one piece that TextoAjuda replaces. The marker stands in the
// middle of a sentence here, after "fora de", and inside parentheses in the text of ler, so the
// range has to read well in both places. The warnings follow an "ok", which means that they alone
// do not lead to exit 1.
constexpr const char* Verificar = R"(Uso: lercartoes verificar LAYOUT.cfg...

Confere cada arquivo de layout com o mesmo leitor do Quadrel e mostra, um por
linha:
  NOME: ok (G grupos, L linhas)
  NOME: recusado: motivo
Sai com 1 se algum foi recusado. Depois de um "ok", uma linha
  NOME: aviso: texto
para cada coisa que o Quadrel aceita mas a leitura não usa como está: o
arquivo termina dentro da máscara, a porta serial fora de {portas}, a forma de
leitura que não é U nem B, um grupo de tipo que não existe (não dá colunas).

Opções:
  -h, --help        mostra esta ajuda
)";

// Help for grading. As an example of its formulas, 40 questions of weight 1 with 30 right, 8 wrong
// and 2 blank under --errada -0,25 give 30 - 2 = 28 points, nota 28 / 40 x 10 = 7 and percentual
// 70, which does not depend on --escala. For notes 9, 7, 7 and 5 the positions are 1, 2, 2, 4, and
// a 7 has percentil 100 x (1 + 2 / 2) / 4 = 50. The defaults are typed as plain digits, so a
// changed default must be edited here as well.
constexpr const char* Corrigir =
    R"(Uso: lercartoes corrigir RESPOSTAS.csv --gabarito GABARITO.csv [--versao COLUNA]
           [--errada P [--errada-positiva]] [--branca P] [--escala N] [--aprovacao N]
           [--turma TURMA.csv] [--inscricao COLUNA] [--ordem ORDEM]
           [--saida NOTAS.csv | NOTAS.xlsx] [--relatorio RELATORIO.pdf]
           [--boletins BOLETINS.pdf]
           [--revisar REVISAR.csv] [--titulo TEXTO] [--separador C]
           [--layout LAYOUT.cfg] [--facil P] [--dificil P] [--discrimina R]
           [--distrator-cartoes N] [--distrator-parcela P]

Corrige as respostas gravadas por ler ou decodificar (com "-", lê a entrada
padrão) e grava uma linha por cartão, na ordem das respostas: cartao, a
inscrição, as colunas da lista da turma, versao (com --versao), certas,
erradas, brancas, ilegiveis, pontos, nota, situacao (com --aprovacao),
posicao, percentual, percentil, posicao_turma (com a coluna Turma na lista)
e motivo (por que o cartão está na lista de revisão). Um cartão que não
pôde ser corrigido fica com os números vazios. Com --turma, cada aluno da
lista sem cartão ganha uma linha sem cartão e sem números, motivo
"ausente", depois dos cartões (ou no seu lugar, com --ordem nome ou turma).

O gabarito é um cartão: o mesmo cabeçalho das respostas e uma linha por
versão da prova, cujo campo cartao dá o nome da versão (erros é ignorado);
um gabarito lido por ler, que tem a coluna de --versao, é nomeado por ela.
Cada célula de questão é:
  vazia             a questão não é corrigida (nem conta no máximo)
  C, 7, AC          o valor como o lercartoes o grava (AC: as duas marcas)
  B|D               qualquer uma das alternativas está certa
  *                 anulada: certa para todos, o que quer que marquem
Uma linha cujo cartao é "peso" dá o peso de cada questão (1 se vazio; 1,5
ou 1.5, até 1000). Uma célula com "?" (erro de leitura), minúsculas, espaços
ou "/" é recusada; "CA" é lido como "AC". As questões das respostas sem
valor no gabarito são ditas na saída de erro e no relatório. Um gabarito e
uma lista da turma fora de UTF-8 são lidos como Windows-1252 (o "CSV" do
Excel), e isso é dito.

Pontos por questão: certa vale o peso; errada (também várias marcas onde o
gabarito pede uma), --errada vezes o peso; em branco, --branca vezes o
peso; erro de leitura ("?"), zero, e o cartão vai para a lista de revisão.
nota = máximo(0, pontos) / soma dos pesos da versão x --escala; a situação
julga a nota arredondada a duas casas, como é mostrada. A posição
ordena pela nota, da maior; notas iguais dividem a melhor posição (1, 2, 2, 4).
percentual = máximo(0, pontos) / soma dos pesos da versão x 100. percentil =
100 x (cartões corrigidos com nota menor + metade dos de nota igual, ele
incluído) / cartões corrigidos: a nota do meio da classificação tem 50.
posicao_turma é a posição entre os cartões da mesma turma (a coluna Turma
da lista, em maiúsculas ou minúsculas); a planilha tem uma folha Turmas
com alunos, ausentes, corrigidos, média, desvio, mediana, mínima, máxima e
aprovados de cada turma. As estatísticas contam só os cartões corrigidos.

Opções:
  --gabarito ARQUIVO  o gabarito (obrigatório)
  --versao COLUNA     a coluna das respostas que diz a versão de cada
                      cartão; a linha do gabarito com esse nome o corrige;
                      sem ela, o gabarito tem uma só linha de respostas
  --errada P          pontos de uma resposta errada, vezes o peso
                      (padrão 0; por exemplo -0,25; de -100 a 100)
  --errada-positiva   aceita um --errada maior que zero (sem ela, recusado:
                      o sinal de menos foi esquecido?)
  --branca P          pontos de uma questão em branco, vezes o peso (padrão
                      0; de -100 a 100)
  --escala N          a nota máxima (padrão 10; até 10000)
  --aprovacao N       situacao "aprovado" com nota de N para cima, senão
                      "reprovado"
  --turma ARQUIVO     a lista da turma: um cabeçalho cuja primeira coluna é a
                      inscrição, depois o que a escola guarda (nome, turma...),
                      separada por vírgula, ponto e vírgula ou tabulação; as
                      outras colunas seguem a inscrição na saída (uma com o
                      nome de outra coluna das notas ganha no fim (lista),
                      o que é dito)
  --inscricao COLUNA  a coluna da inscrição, quando as respostas têm mais de
                      uma sem ":" (sem ela, a única coluna sem ":")
  --ordem ORDEM       a ordem das linhas: cartao (padrão: a das respostas,
                      os ausentes no fim), nota (da maior; os não corrigidos
                      e os ausentes no fim), nome (a coluna Nome da lista)
                      ou turma (a coluna Turma, depois o nome); nome e turma
                      sem acentos nem maiúsculas, e os cartões fora da lista
                      no fim
  --saida ARQUIVO     grava as notas em ARQUIVO, que não pode existir (numa
                      pasta que existe: conferido antes do trabalho), por um
                      arquivo temporário que só recebe o nome no fim: nada
                      fica pela metade; terminado em .xlsx, uma planilha;
                      sem --saida, ou com "-", as notas vão para a saída padrão
  --relatorio ARQUIVO um relatório em PDF (resumo, gabarito, histograma das
                      notas, gráfico por questão, a análise dos itens e a
                      lista de revisão inteira)
  --boletins ARQUIVO  um PDF com o boletim de cada aluno, uma página por
                      cartão na ordem das notas (--ordem): as respostas, o
                      gabarito das questões que não acertou, os pontos, a nota
                      e a posição; ARQUIVO não pode existir
  --titulo TEXTO      o nome da prova, na primeira página do relatório (com a
                      data e as regras da correção)
  --layout ARQUIVO    o layout dos cartões: um valor do gabarito que a questão
                      não tem (F numa questão de A a E) é recusado
  --revisar ARQUIVO   grava a lista de revisão inteira (cartao, inscrição,
                      motivo) em ARQUIVO, que não pode existir; a saída de
                      erro mostra só os 100 primeiros itens
  --separador C       separador dos campos (padrão: o das respostas); com
                      ";" os números levam vírgula decimal, senão ponto
  --facil P           sinal "fácil" com p de P para cima (padrão 0,85; de 0 a 1)
  --dificil P         sinal "difícil" com p abaixo de P (padrão 0,30; até --facil)
  --discrimina R      sinal "discrimina pouco" com rpb abaixo de R (padrão
                      0,10; de -1 a 1)
  --distrator-cartoes N, --distrator-parcela P
                      "revisar gabarito" por uma opção errada de T médio acima
                      do dos que acertaram só se ao menos N cartões e a
                      parcela P dos cartões a marcaram (padrão 3 e 0,05)
  -h, --help          mostra esta ajuda

Lista de revisão, na saída de erro (as 100 primeiras linhas; o resumo
conta todas): versão não reconhecida (vazia, "?" ou duas marcas), resposta
com erro de leitura, inscrição ilegível (com "-", "*" ou "?"), inscrição
repetida em dois cartões, inscrição fora da turma e, para cada aluno da
lista sem cartão, ausente.

Recusados, com o motivo e saída 2, sem arquivo gravado: respostas que não
são um CSV do lercartoes ou uma linha com outro número de campos; um
gabarito com coluna que as respostas não têm, duas linhas para uma versão,
um peso que não é número, várias linhas sem --versao; uma lista da turma
sem cabeçalho ou com uma inscrição repetida.
)";

} // namespace

namespace {
// Returns a pointer to one of the constants above, which is never null and stays valid for the
// whole run, so the caller has nothing to free. The marker {portas} is still in the text at this
// point; callers outside get the finished text from TextoAjuda.
const char* textoFixo(Comando comando) {
    // There is no default label, so a compiler that checks switches over enumerations can warn
    // when a new command has no text. The labels are qualified with Comando, which keeps them
    // apart from the constants of the same names that they return.
    switch (comando) {
    case Comando::Ler:
        return Ler;
    case Comando::Decodificar:
        return Decodificar;
    case Comando::Verificar:
        return Verificar;
    case Comando::Corrigir:
        return Corrigir;
    // Having no command is a normal case: it leaves the switch and gets the general text.
    case Comando::Nenhum:
        break;
    }
    // Placed after the switch so that a value outside the enumerators also gets a text instead of
    // running off the end of the function.
    return Geral;
}
} // namespace

// Gives the caller a string of its own, ready to print and ending in a line break. The marker is
// replaced on each call, and the constants stay as written.
std::string TextoAjuda(Comando comando) {
    // The port range is the reader's, said where the card's constants say it.
    constexpr std::string_view Portas = "{portas}";
    // The copy is needed because the replacement changes the length of the text, which a constant
    // literal cannot do.
    std::string texto = textoFixo(comando);
    // Each pass replaces one marker of eight characters and searches again from the same position,
    // where the inserted range now begins. Markers further left are already gone, so none is
    // missed. The loop ends because the range does not itself contain {portas}; a replacement that
    // did would be found again without end. The texts of ler and verificar have one marker each,
    // so one pass is enough there, and for the others the first search gives npos and the body is
    // not entered.
    for (std::size_t i = texto.find(Portas); i != std::string::npos; i = texto.find(Portas, i))
        texto.replace(i, Portas.size(), FaixaDePortas());
    return texto;
}
