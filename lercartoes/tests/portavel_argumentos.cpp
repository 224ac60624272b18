// The command line: what each command accepts, and the refusals (a usage
// error, exit 2) named in Portuguese; the help texts.
#include "Ajuda.h"
#include "Argumentos.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Feeds hand-written command lines to LerArgumentos and checks either the options it stored or the
// text of its refusal. Most checks are tables: a struct describes a row, an array holds the rows,
// a parameterised fixture hands one row at a time to a test body, and an instantiation names the
// cases. The argument vectors start at the command, without the program's name. An empty erro
// means the line was accepted, so the tests of accepted lines look at it before they read opcoes.
// The plain tests at the end check the help texts and the option that names the students' PDF.
struct Aceito {
    // Becomes the last part of the test's name, so it must be unique in its table and hold just
    // ASCII letters, digits and underscores; GoogleTest rejects other names when it registers the
    // tests.
    const char* nome;
    std::vector<std::string> args;
    Comando comando;
    // From here down, the defaults are what a line that leaves the option out must give, so a row
    // spells out only what it changes.
    std::vector<std::string> arquivos = {};
    // Empty means the option was not given, which the comparison keeps apart from a name that is
    // an empty string.
    std::optional<std::string> saida = {};
    bool anexar = false;
    std::optional<int> porta = {};
    std::optional<std::int64_t> limite = {};
    char separador = ',';
    bool estrito = false;
};

// Designated initialisers have to follow the order of the members in Aceito, so reordering the
// struct breaks these rows. In ler_completo the file name stands between options, and values come
// both as --porta=3 and as --limite 25. A lone "-" is kept as a file name. After "--" a word that
// starts with dashes is a file: verificar_varios yields a.cfg, b.cfg and --c.cfg, and the "--"
// itself is dropped. A tab can be given as the character itself, as the word tab, or as a
// backslash followed by t.
const Aceito CasosAceitos[] = {
    {.nome = "ler_simples",
     .args = {"ler", "a.cfg"},
     .comando = Comando::Ler,
     .arquivos = {"a.cfg"}},
    {.nome = "ler_completo",
     .args = {"ler", "--saida", "r.csv", "a.cfg", "--anexar", "--porta=3", "--limite", "25",
              "--separador", ";"},
     .comando = Comando::Ler,
     .arquivos = {"a.cfg"},
     .saida = "r.csv",
     .anexar = true,
     .porta = 3,
     .limite = 25,
     .separador = ';'},
    {.nome = "decodificar_da_entrada",
     .args = {"decodificar", "a.cfg", "-", "--separador=\t"},
     .comando = Comando::Decodificar,
     .arquivos = {"a.cfg", "-"},
     .separador = '\t'},
    {.nome = "decodificar_sem_cartoes",
     .args = {"decodificar", "a.cfg"},
     .comando = Comando::Decodificar,
     .arquivos = {"a.cfg"}},
    {.nome = "separador_tab_por_extenso",
     .args = {"decodificar", "a.cfg", "--separador", "tab", "--estrito"},
     .comando = Comando::Decodificar,
     .arquivos = {"a.cfg"},
     .separador = '\t',
     .estrito = true},
    {.nome = "separador_barra_t",
     .args = {"ler", "a.cfg", "--separador=\\t"},
     .comando = Comando::Ler,
     .arquivos = {"a.cfg"},
     .separador = '\t'},
    {.nome = "verificar_varios",
     .args = {"verificar", "a.cfg", "b.cfg", "--", "--c.cfg"},
     .comando = Comando::Verificar,
     .arquivos = {"a.cfg", "b.cfg", "--c.cfg"}},
};

// Adds nothing to the GoogleTest base; it ties the suite's name to its row type, and TEST_P and
// the instantiation below must use this same name.
class Aceitos : public ::testing::TestWithParam<Aceito> {};

// Compares the options with the whole row, defaults included, so an option that changes a
// neighbour by mistake also fails here.
TEST_P(Aceitos, GuardaCadaOpcao) {
    const Aceito& c = GetParam();
    const Argumentos r = LerArgumentos(c.args);
    // ASSERT ends the case at once and prints the refusal, instead of letting a rejected line go
    // on to a string of mismatched options.
    ASSERT_EQ(r.erro, "");
    EXPECT_EQ(r.opcoes.comando, c.comando);
    EXPECT_EQ(r.opcoes.arquivos, c.arquivos);
    // Optionals are compared whole: an absent value equals only another absent one, so a made-up
    // default for saida, porta or limite would not pass.
    EXPECT_EQ(r.opcoes.saida, c.saida);
    EXPECT_EQ(r.opcoes.anexar, c.anexar);
    EXPECT_EQ(r.opcoes.porta, c.porta);
    EXPECT_EQ(r.opcoes.limite, c.limite);
    EXPECT_EQ(r.opcoes.separador, c.separador);
    EXPECT_EQ(r.opcoes.estrito, c.estrito);
    EXPECT_FALSE(r.opcoes.ajuda);
}

// The lambda names each case after its row, as in Tabela/Aceitos.GuardaCadaOpcao/ler_simples,
// instead of by its index, so a row can be inserted without renaming the others.
INSTANTIATE_TEST_SUITE_P(Tabela, Aceitos, ::testing::ValuesIn(CasosAceitos),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A command line that must be refused. Its rows are positional, so the order of these members is
// the order of the values in the table.
struct Recusado {
    const char* nome;
    std::vector<std::string> args;
    std::string motivo; // a part of the refusal
};

// Several rows sit right at a limit: ports 0 and 10 around 1 to 9, limit 0, and a pass mark of 11
// against the default scale of 10. Others are valid one by one and clash together, such as
// --dificil 0,6 with --facil 0,5, or two outputs of the same name. A positive --errada is refused
// unless --errada-positiva comes with it, and the message offers the negated value, -0,25 for
// 0,25. Option values are case sensitive: --ordem Nome is refused where nome is accepted.
const Recusado CasosRecusados[] = {
    {"nada", {}, "falta o comando (ler, decodificar, verificar ou corrigir)"},
    {"comando_desconhecido", {"lêr", "a.cfg"}, "comando desconhecido: lêr"},
    {"sem_layout", {"ler"}, "falta o arquivo"},
    {"dois_layouts_em_ler", {"ler", "a.cfg", "b.cfg"}, "um só"},
    {"tres_arquivos_em_decodificar", {"decodificar", "a.cfg", "c.txt", "d.txt"}, "no máximo"},
    {"verificar_sem_layout", {"verificar"}, "falta o arquivo"},
    {"opcao_desconhecida", {"ler", "a.cfg", "--rapido"}, "opção desconhecida: --rapido"},
    {"opcao_de_outro_comando",
     {"decodificar", "a.cfg", "--porta", "2"},
     "o comando decodificar não aceita a opção --porta"},
    {"verificar_sem_opcoes", {"verificar", "a.cfg", "--saida=x"}, "não aceita a opção --saida"},
    {"porta_0", {"ler", "a.cfg", "--porta", "0"}, "de 1 a 9"},
    {"porta_10", {"ler", "a.cfg", "--porta=10"}, "de 1 a 9"},
    {"porta_texto", {"ler", "a.cfg", "--porta", "COM1"}, "de 1 a 9"},
    {"limite_0", {"ler", "a.cfg", "--limite", "0"}, "inteiro positivo"},
    {"limite_negativo", {"ler", "a.cfg", "--limite=-3"}, "inteiro positivo"},
    {"valor_faltando", {"ler", "a.cfg", "--saida"}, "precisa de um valor"},
    {"saida_vazia", {"ler", "a.cfg", "--saida="}, "nome de arquivo"},
    {"separador_longo", {"ler", "a.cfg", "--separador", ";;"}, "um só caractere"},
    {"separador_aspas", {"ler", "a.cfg", "--separador", "\""}, "um só caractere"},
    {"separador_fim_de_linha", {"ler", "a.cfg", "--separador", "\n"}, "um só caractere"},
    {"separador_vazio", {"ler", "a.cfg", "--separador="}, "um só caractere"},
    {"separador_nao_ascii", {"ler", "a.cfg", "--separador", "§"}, "um só caractere"},
    {"anexar_sem_saida", {"ler", "a.cfg", "--anexar"}, "--anexar precisa de --saida"},
    {"anexar_a_saida_padrao",
     {"ler", "a.cfg", "--anexar", "--saida", "-"},
     "--anexar precisa de --saida com um arquivo"},
    {"estrito_em_verificar", {"verificar", "a.cfg", "--estrito"}, "não aceita"},
    {"anexar_com_valor", {"ler", "a.cfg", "--anexar=1"}, "não leva valor"},
    {"opcao_repetida",
     {"ler", "a.cfg", "--limite", "2", "--limite", "3"},
     "opção repetida: --limite"},
    {"corrigir_sem_gabarito", {"corrigir", "r.csv"}, "falta o gabarito"},
    {"corrigir_sem_respostas", {"corrigir", "--gabarito", "g.csv"}, "falta o arquivo de respostas"},
    {"corrigir_dois_arquivos",
     {"corrigir", "a.csv", "b.csv", "--gabarito", "g.csv"},
     "um só arquivo de respostas"},
    {"gabarito_da_entrada_padrao",
     {"corrigir", "r.csv", "--gabarito", "-"},
     "--gabarito precisa do nome"},
    {"errada_que_nao_e_numero",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--errada", "um quarto"},
     "--errada precisa de um número"},
    {"escala_zero",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--escala", "0"},
     "maior que zero"},
    {"errada_positiva_sem_pedir",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--errada", "0,25"},
     "--errada 0,25 daria pontos a cada resposta errada; para descontar, use --errada -0,25"},
    {"escala_enorme",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--escala",
      "100000000000000000000000000000000000000000000000000000000000000"},
     "a opção --escala aceita de 0 a 10000"},
    {"errada_enorme",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--errada", "-1000"},
     "a opção --errada aceita de -100 a 100"},
    {"branca_enorme",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--branca", "500"},
     "a opção --branca aceita de -100 a 100"},
    {"saida_e_relatorio_iguais",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--saida", "x.pdf", "--relatorio", "x.pdf"},
     "--saida e --relatorio dão o mesmo arquivo: x.pdf"},
    {"revisar_igual_a_saida",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--saida", "n.csv", "--revisar", "n.csv"},
     "--revisar dá o mesmo arquivo que --saida: n.csv"},
    {"boletins_igual_a_saida",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--saida", "b.pdf", "--boletins", "b.pdf"},
     "--boletins dá o mesmo arquivo que --saida: b.pdf"},
    {"boletins_igual_ao_relatorio",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--boletins", "b.pdf", "--relatorio", "b.pdf"},
     "--boletins dá o mesmo arquivo que --relatorio: b.pdf"},
    {"boletins_igual_a_revisar",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--revisar", "b.pdf", "--boletins", "b.pdf"},
     "--boletins dá o mesmo arquivo que --revisar: b.pdf"},
    {"boletins_sem_pdf",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--boletins", "alunos.csv"},
     "os boletins são gravados em PDF: dê um nome terminado em .pdf: alunos.csv"},
    {"boletins_da_entrada_padrao",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--boletins", "-"},
     "a opção --boletins precisa do nome de um arquivo .pdf"},
    {"boletins_em_ler", {"ler", "a.cfg", "--boletins", "b.pdf"}, "não aceita a opção --boletins"},
    {"saida_ods",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--saida", "notas.ods"},
     "a planilha é gravada em .xlsx"},
    {"respostas_em_planilha",
     {"corrigir", "respostas.xlsx", "--gabarito", "g.csv"},
     "corrigir lê as respostas em CSV: decodifique-as com --saida RESPOSTAS.csv"},
    {"titulo_vazio",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--titulo="},
     "a opção --titulo precisa do nome da prova"},
    {"aprovacao_acima_da_escala",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--aprovacao", "11"},
     "entre 0 e a escala"},
    {"relatorio_sem_pdf",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--relatorio", "rel.txt"},
     "terminado em .pdf"},
    {"corrigir_sem_porta",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--porta", "2"},
     "não aceita a opção --porta"},
    {"ler_sem_gabarito", {"ler", "a.cfg", "--gabarito", "g.csv"}, "não aceita a opção --gabarito"},
    {"facil_acima_de_um",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--facil", "85"},
     "a opção --facil aceita de 0 a 1: 85"},
    {"discrimina_abaixo_de_menos_um",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--discrimina", "-2"},
     "a opção --discrimina aceita de -1 a 1"},
    {"distrator_sem_cartoes",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--distrator-cartoes", "0"},
     "--distrator-cartoes precisa de um número inteiro de 1 a"},
    {"distrator_parcela_em_porcento",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--distrator-parcela", "5"},
     "a opção --distrator-parcela aceita de 0 a 1: 5"},
    {"dificil_acima_de_facil",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--facil", "0,5", "--dificil", "0,6"},
     "--dificil 0,6 passa de --facil 0,5"},
    {"ordem_desconhecida",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--ordem", "Nome"},
     "a opção --ordem aceita cartao, nota, nome ou turma: Nome"},
    {"versao_sem_coluna",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--versao="},
     "--versao precisa do nome de uma coluna"},
};

// Has its own fixture because a parameterised fixture carries a single row type, and these rows
// hold a reason instead of expected options.
class Recusados : public ::testing::TestWithParam<Recusado> {};

TEST_P(Recusados, DizPorQue) {
    const Argumentos r = LerArgumentos(GetParam().args);
    // Looks for a fragment, so the wording around it may change freely. The fragment must not be
    // empty: find would locate an empty string even in an empty erro, and an accepted line would
    // pass as refused. The full message is printed on failure.
    EXPECT_NE(r.erro.find(GetParam().motivo), std::string::npos) << r.erro;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Recusados, ::testing::ValuesIn(CasosRecusados),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// What corrigir must store for an accepted line. Rows are positional, so a new member belongs at
// the end with a default, as ordem does; put in the middle, it would shift the values of the
// existing rows.
struct Correcao {
    const char* nome;
    std::vector<std::string> args;
    // Rows that give neither option expect 0 for errada and 10 for escala.
    double errada, escala;
    // Empty when no pass mark was asked for, which is not the same as a pass mark of 0.
    std::optional<double> aprovacao;
    // planilha follows the ending of --saida: true for Notas.XLSX, false for notas.CSV or no
    // --saida. separadorDado records that --separador was written at all, which the character
    // alone could not tell when it equals the default.
    bool planilha, separadorDado;
    OrdemNotas ordem = OrdemNotas::Cartao;
};

// Numbers take a decimal comma or point: -0,25 is read as -0.25 and -1.5 as itself. A value that
// begins with a minus sign is still the value of the option before it, not a new option. The pass
// mark of 60,5 is accepted because that row also raises the scale to 100; under the default 10 it
// would be out of range. File endings match in either case.
const Correcao CasosCorrigir[] = {
    {"minimo", {"corrigir", "r.csv", "--gabarito", "g.csv"}, 0, 10, {}, false, false},
    {"virgula_decimal",
     {"corrigir", "r.csv", "--gabarito=g.csv", "--errada", "-0,25", "--escala", "100",
      "--aprovacao", "60,5", "--separador", ";", "--saida", "notas.CSV"},
     -0.25,
     100,
     60.5,
     false,
     true},
    {"errada_positiva_pedida",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--errada", "0,5", "--errada-positiva"},
     0.5,
     10,
     {},
     false,
     false},
    {"planilha_e_relatorio",
     {"corrigir", "-", "--gabarito", "g.csv", "--saida", "Notas.XLSX", "--relatorio", "r.PDF",
      "--errada=-1.5"},
     -1.5,
     10,
     {},
     true,
     false},
    {"ordem_por_nome",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--ordem", "nome"},
     0,
     10,
     {},
     false,
     false,
     OrdemNotas::Nome},
    {"ordem_por_turma",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--ordem=turma"},
     0,
     10,
     {},
     false,
     false,
     OrdemNotas::Turma},
    {"ordem_por_nota",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--ordem", "nota"},
     0,
     10,
     {},
     false,
     false,
     OrdemNotas::Nota},
};

class Corrigir : public ::testing::TestWithParam<Correcao> {};

// Covers the options that belong to corrigir; the item thresholds and the students' PDF have tests
// of their own below.
TEST_P(Corrigir, GuardaCadaOpcao) {
    const Correcao& c = GetParam();
    const Argumentos r = LerArgumentos(c.args);
    ASSERT_EQ(r.erro, "");
    EXPECT_EQ(r.opcoes.comando, Comando::Corrigir);
    // Fixed here and not in the table, so every row must name its answer key g.csv, whether joined
    // by an equals sign or as the next word.
    EXPECT_EQ(r.opcoes.corrigir.gabarito, "g.csv");
    // Exact equality holds because the fractions in the table, such as -0.25, 60.5 and -1.5, have
    // exact binary forms. A row with a value like 0.1 would be better served by EXPECT_DOUBLE_EQ,
    // as the thresholds use.
    EXPECT_EQ(r.opcoes.corrigir.errada, c.errada);
    EXPECT_EQ(r.opcoes.corrigir.escala, c.escala);
    EXPECT_EQ(r.opcoes.corrigir.aprovacao, c.aprovacao);
    EXPECT_EQ(r.opcoes.corrigir.planilha, c.planilha);
    EXPECT_EQ(r.opcoes.corrigir.separadorDado, c.separadorDado);
    EXPECT_EQ(r.opcoes.corrigir.ordem, c.ordem);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Corrigir, ::testing::ValuesIn(CasosCorrigir),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The item flags' thresholds: the defaults, or each as given.
struct Limiares {
    const char* nome;
    std::vector<std::string> args;
    // Left as {} in a row, it takes the defaults of LimiaresItens itself, so the parser is checked
    // against that type and the default numbers are not repeated here.
    LimiaresItens esperados;
};

LimiaresItens todosDados() {
    LimiaresItens l;
    l.facil = 0.9;
    l.dificil = 0.2;
    l.discrimina = -0.1;
    l.distratorCartoes = 5;
    l.distratorParcela = 0.1;
    return l;
}

// The second row mixes decimal comma and point, and joined and separate values. It keeps dificil
// (0.2) under facil (0.9), since the opposite order is refused.
const Limiares CasosLimiares[] = {
    {"padrao", {"corrigir", "r.csv", "--gabarito", "g.csv"}, {}},
    {"todos",
     {"corrigir", "r.csv", "--gabarito", "g.csv", "--facil", "0,9", "--dificil=0.2", "--discrimina",
      "-0,1", "--distrator-cartoes", "5", "--distrator-parcela", "0,1"},
     todosDados()},
};

class LimiaresDados : public ::testing::TestWithParam<Limiares> {};

// Reads all five thresholds in both rows, so a value stored in the wrong field shows up even
// though the line is accepted.
TEST_P(LimiaresDados, GuardaCadaUm) {
    const Limiares& c = GetParam();
    const Argumentos r = LerArgumentos(c.args);
    ASSERT_EQ(r.erro, "");
    const LimiaresItens& l = r.opcoes.corrigir.limiares;
    // 0.9, 0.2 and 0.1 have no exact binary form, so the fractions are compared within a few units
    // in the last place. The card count below is a whole number and is compared exactly.
    EXPECT_DOUBLE_EQ(l.facil, c.esperados.facil);
    EXPECT_DOUBLE_EQ(l.dificil, c.esperados.dificil);
    EXPECT_DOUBLE_EQ(l.discrimina, c.esperados.discrimina);
    EXPECT_EQ(l.distratorCartoes, c.esperados.distratorCartoes);
    EXPECT_DOUBLE_EQ(l.distratorParcela, c.esperados.distratorParcela);
}

INSTANTIATE_TEST_SUITE_P(Tabela, LimiaresDados, ::testing::ValuesIn(CasosLimiares),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A line that asks for help, with the command whose help it should select.
struct PedidoDeAjuda {
    const char* nome;
    std::vector<std::string> args;
    // Nenhum when the line names no command, which leads to the general help text.
    Comando comando;
};

// A bare --help is accepted although an empty line is refused for lacking a command, and
// decodificar -h is accepted without its layout.
const PedidoDeAjuda PedidosDeAjuda[] = {
    {"help", {"--help"}, Comando::Nenhum},
    {"h", {"-h"}, Comando::Nenhum},
    {"ler_help", {"ler", "--help"}, Comando::Ler},
    // Help wins over what is still missing or wrong before it.
    {"decodificar_h", {"decodificar", "-h"}, Comando::Decodificar},
    {"verificar_x_help", {"verificar", "x", "--help"}, Comando::Verificar},
};

class Ajuda : public ::testing::TestWithParam<PedidoDeAjuda> {};

// Checks the flag and the command together, because the command is what selects the text to show.
TEST_P(Ajuda, DoComandoPedido) {
    const Argumentos r = LerArgumentos(GetParam().args);
    ASSERT_EQ(r.erro, "");
    EXPECT_TRUE(r.opcoes.ajuda);
    EXPECT_EQ(r.opcoes.comando, GetParam().comando);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Ajuda, ::testing::ValuesIn(PedidosDeAjuda),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The help texts say the reader's port range as the card's constants give it.
TEST(TextoAjuda, FaixaDePortasDasConstantes) {
    // Ties the constants to the range quoted in the refusals above: if the range changes, this
    // text and the "de 1 a 9" rows have to change with it.
    EXPECT_EQ(FaixaDePortas(), "1 a 9");
    for (const Comando c : {Comando::Ler, Comando::Verificar}) {
        const std::string texto = TextoAjuda(c);
        // Searches for the generated range and not for a literal, so the help has to agree with
        // FaixaDePortas whatever it returns.
        EXPECT_NE(texto.find(FaixaDePortas()), std::string::npos) << NomeDoComando(c);
        // An opening brace in the finished text would be a placeholder shown to the user unfilled,
        // so none may appear.
        EXPECT_EQ(texto.find('{'), std::string::npos) << NomeDoComando(c);
    }
}

TEST(TextoAjuda, CadaComandoTemOSeu) {
    // Nenhum selects the general text, which has to mention each command in the loop below.
    const std::string geral = TextoAjuda(Comando::Nenhum);
    // The list is written by hand: a new command is not checked until it is added here.
    for (const Comando c :
         {Comando::Ler, Comando::Decodificar, Comando::Verificar, Comando::Corrigir}) {
        EXPECT_NE(geral.find(NomeDoComando(c)), std::string::npos) << NomeDoComando(c);
        // rfind with position 0 can only match at the very start, so a result of 0 means the text
        // begins with this usage line; npos means it does not.
        EXPECT_EQ(TextoAjuda(c).rfind(std::string("Uso: lercartoes ") + NomeDoComando(c), 0), 0u)
            << NomeDoComando(c);
    }
}

// The students' sheets: their own PDF, beside the other outputs.
TEST(Boletins, GuardaONome) {
    // Three outputs with different names are accepted together, and the .PDF ending counts in
    // capitals.
    const Argumentos r =
        LerArgumentos({"corrigir", "r.csv", "--gabarito", "g.csv", "--saida", "n.xlsx",
                       "--relatorio", "r.pdf", "--boletins", "Alunos.PDF"});
    ASSERT_EQ(r.erro, "");
    // The expected name is wrapped in an optional, so a missing value fails the comparison instead
    // of being dereferenced. The case of the name is kept as typed.
    EXPECT_EQ(r.opcoes.corrigir.boletins, std::optional<std::string>("Alunos.PDF"));
    // Without the option the field stays empty, which main reads as no sheets to draw.
    EXPECT_FALSE(LerArgumentos({"corrigir", "r.csv", "--gabarito", "g.csv"})
                     .opcoes.corrigir.boletins.has_value());
}

} // namespace
