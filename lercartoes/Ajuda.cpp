#include "Ajuda.h"

namespace {

constexpr const char* Geral = R"(Uso: lercartoes COMANDO ARQUIVOS... [OPÇÕES]

Transforma cartões lidos em dados: decodifica cada cartão pelo layout feito
no Quadrel e grava uma linha CSV por cartão (uma coluna por questão).

Comandos:
  ler LAYOUT.cfg                  lê cartões pela leitora Vexa800
  decodificar LAYOUT.cfg [CARTOES.txt | -]
                                  decodifica um arquivo de textos de cartão
  verificar LAYOUT.cfg...         confere arquivos de layout

Opções:
  -h, --help                      mostra esta ajuda; depois de um comando,
                                  a ajuda do comando
  --versao, --version             mostra a versão

Códigos de saída:
  0  sucesso
  1  falha da leitora, ou de leitura ou gravação durante o trabalho;
     em verificar, algum layout recusado
  2  uso incorreto, layout recusado, arquivo de cartões que não abre ou
     arquivo de saída recusado

Na planilha: importe o CSV (não o abra com dois cliques) e marque as colunas
como texto, ou as inscrições perdem os zeros à esquerda (004711 vira 4711):
no LibreOffice, na janela de importação, selecione todas as colunas e Tipo da
coluna: Texto; no Excel, Dados > De Texto/CSV > Transformar Dados, tipo Texto.
Nas planilhas em português, use --separador ";" (a vírgula é a marca decimal);
para tabulação, --separador tab.

Veja "lercartoes COMANDO --help" e a página de manual lercartoes(1).
)";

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
  --porta N         usa a porta COM N (1 a 9) em vez da porta do layout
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

constexpr const char* Verificar = R"(Uso: lercartoes verificar LAYOUT.cfg...

Confere cada arquivo de layout com o mesmo leitor do Quadrel e mostra, um por
linha:
  NOME: ok (G grupos, L linhas)
  NOME: recusado: motivo
Sai com 1 se algum foi recusado. Depois de um "ok", uma linha
  NOME: aviso: texto
para cada coisa que o Quadrel aceita mas a leitura não usa como está: o
arquivo termina dentro da máscara, a porta serial fora de 1 a 9, a forma de
leitura que não é U nem B, um grupo de tipo que não existe (não dá colunas).

Opções:
  -h, --help        mostra esta ajuda
)";

} // namespace

const char* TextoAjuda(Comando comando) {
    switch (comando) {
    case Comando::Ler:
        return Ler;
    case Comando::Decodificar:
        return Decodificar;
    case Comando::Verificar:
        return Verificar;
    case Comando::Nenhum:
        break;
    }
    return Geral;
}
