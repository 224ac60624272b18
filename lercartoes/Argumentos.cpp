/*
 * Turns the argument list into an Opcoes or a refusal text. LerArgumentos finds the command in one
 * table, then walks the other arguments, keeping files and handing options to lerOpcao, which
 * looks them up in a second table and runs a rule that writes straight into Opcoes. Checks that
 * depend on several options wait for the command's conferir, run after the last argument. Rules
 * return an empty string to accept; the first refusal ends the parse and leaves Opcoes half
 * filled, so erro has to be looked at before opcoes.
 */
#include "Argumentos.h"

#include "ConstantesCartao.h"
#include "Csv.h"
#include "Numero.h"

#include <charconv>
#include <string_view>

namespace {

// A bit per command: the commands that take an option.
constexpr unsigned Em(Comando comando) {
    // The enum's position becomes the bit: Ler is 1 and gives 2, Decodificar 4, Corrigir 16. Sets
    // of commands are joined with | and tested with &.
    return 1u << static_cast<unsigned>(comando);
}

// Stores an option's value; the refusal's text, or empty.
using Regra = std::string (*)(Opcoes& opcoes, const std::string& valor);

// One row of the option table. The rules are plain function pointers, so the lambdas in the table
// can capture nothing and reach the result only through their Opcoes argument.
struct Opcao {
    std::string_view nome;
    bool valor;        // takes a value
    unsigned comandos; // Em() of each command that takes it
    Regra aplicar;
};

// Accepts a whole decimal integer and nothing else. from_chars skips no spaces and takes no
// leading plus, overflow comes back as an error, and the end pointer must reach the end of the
// text: "12" gives 12, while "12a", " 12" and "+12" give nullopt.
std::optional<std::int64_t> inteiro(std::string_view texto) {
    std::int64_t n = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size())
        return std::nullopt;
    return n;
}

// 2 | 4 = 6, so an option with this mask is refused for verificar (8) and corrigir (16); adding
// Corrigir makes it 22.
constexpr unsigned LerEDecodificar = Em(Comando::Ler) | Em(Comando::Decodificar);
constexpr unsigned Corrigir = Em(Comando::Corrigir);

// Compares the ending with ASCII capitals folded to lower case, so fim must be given in lower
// case: "NOTAS.PDF" ends in ".pdf". Bytes outside A-Z, UTF-8 ones included, are compared as they
// are.
bool terminaCom(std::string_view texto, std::string_view fim) {
    // Without this, the unsigned subtraction below would wrap around and index far outside a short
    // name.
    if (texto.size() < fim.size())
        return false;
    for (std::size_t i = 0; i < fim.size(); ++i) {
        char c = texto[texto.size() - fim.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != fim[i])
            return false;
    }
    return true;
}

// A file named for corrigir: standard input is the answers' alone.
std::string arquivo(std::string_view opcao, std::string_view papel, const std::string& valor) {
    // Only the text is checked; whether the file exists is not looked at here.
    if (valor.empty() || valor == "-")
        return "a opção " + std::string(opcao) + " precisa do nome de " + std::string(papel);
    return {};
}

// Writes destino only when the text parses, so a refused number leaves the default in place.
std::string numero(std::string_view opcao, const std::string& valor, double& destino) {
    const std::optional<double> n = Numero::Ler(valor);
    if (!n)
        return "a opção " + std::string(opcao) +
               " precisa de um número (como 0,5 ou -0.25): " + valor;
    destino = *n;
    return {};
}

// A number a person grading an exam would give: within [minimo, maximo], so
// that no figure written later runs past what a cell or a text shows.
std::string limitado(std::string_view opcao, const std::string& valor, double& destino,
                     double minimo, double maximo) {
    if (std::string erro = numero(opcao, valor, destino); !erro.empty())
        return erro;
    // Both bounds are accepted. destino already holds the number at this point, even when it is
    // refused, which does no harm as the refusal stops the whole parse.
    if (destino < minimo || destino > maximo)
        return "a opção " + std::string(opcao) + " aceita de " + Numero::Texto(minimo) + " a " +
               Numero::Texto(maximo) + ": " + valor;
    return {};
}

// Sets the optional only for a non-empty name, so one that has a value never holds an empty column
// name.
std::string coluna(std::string_view opcao, const std::string& valor,
                   std::optional<std::string>& destino) {
    if (valor.empty())
        return "a opção " + std::string(opcao) + " precisa do nome de uma coluna";
    destino = valor;
    return {};
}

// Every option, each with its parse rule.
constexpr Opcao TabelaOpcoes[] = {
    {"--saida", true, LerEDecodificar | Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         if (valor.empty())
             return "a opção --saida precisa de um nome de arquivo";
         o.saida = valor;
         return {};
     }},
    {"--anexar", false, Em(Comando::Ler),
     [](Opcoes& o, const std::string&) -> std::string {
         o.anexar = true;
         return {};
     }},
    {"--porta", true, Em(Comando::Ler),
     [](Opcoes& o, const std::string& valor) -> std::string {
         const auto n = inteiro(valor);
         // The range is tested on the 64-bit value, before the cast to int, so a huge number is
         // refused rather than cut down to something that looks like a port.
         if (!n || *n < ConstantesCartao::PortaMinima || *n > ConstantesCartao::PortaMaxima)
             return "a porta deve ser um número de " + FaixaDePortas() + ": " + valor;
         o.porta = static_cast<int>(*n);
         return {};
     }},
    {"--limite", true, Em(Comando::Ler),
     [](Opcoes& o, const std::string& valor) -> std::string {
         const auto n = inteiro(valor);
         if (!n || *n < 1)
             return "o limite deve ser um número inteiro positivo: " + valor;
         o.limite = *n;
         return {};
     }},
    {"--separador", true, LerEDecodificar | Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         const auto separador = Csv::SeparadorDoTexto(valor);
         if (!separador)
             return "o separador deve ser um só caractere ASCII, sem ser aspas ou fim de linha";
         o.separador = *separador;
         // The separator alone can't tell a typed comma from the default one. corrigir needs the
         // difference: without the option it writes with the answers' own separator.
         o.corrigir.separadorDado = true;
         return {};
     }},
    {"--estrito", false, LerEDecodificar,
     [](Opcoes& o, const std::string&) -> std::string {
         o.estrito = true;
         return {};
     }},
    {"--gabarito", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         // Stored before it is checked, which is harmless because a refusal ends the parse. The
         // same holds for the other file options below.
         o.corrigir.gabarito = valor;
         return arquivo("--gabarito", "um arquivo de gabarito", valor);
     }},
    {"--versao", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         return coluna("--versao", valor, o.corrigir.versao);
     }},
    {"--errada", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         // Only the size is limited here. A positive value is judged in corrigir's conferir, since
         // --errada-positiva may come later on the command line.
         return limitado("--errada", valor, o.corrigir.errada, -Numero::MaximoPontos,
                         Numero::MaximoPontos);
     }},
    {"--errada-positiva", false, Corrigir,
     [](Opcoes& o, const std::string&) -> std::string {
         o.corrigir.erradaPositiva = true;
         return {};
     }},
    {"--branca", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         return limitado("--branca", valor, o.corrigir.branca, -Numero::MaximoPontos,
                         Numero::MaximoPontos);
     }},
    {"--escala", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         if (std::string erro =
                 limitado("--escala", valor, o.corrigir.escala, 0, Numero::MaximaEscala);
             !erro.empty())
             return erro;
         // limitado accepts its lower bound, so zero gets this far and has to be refused
         // separately.
         if (!(o.corrigir.escala > 0))
             return "a escala deve ser maior que zero: " + valor;
         return {};
     }},
    {"--aprovacao", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         double n = 0;
         // Only the syntax is checked: the upper limit is the scale, and --escala may still
         // follow. corrigir's conferir compares the two.
         std::string erro = numero("--aprovacao", valor, n);
         o.corrigir.aprovacao = n;
         return erro;
     }},
    {"--facil", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         return limitado("--facil", valor, o.corrigir.limiares.facil, 0, 1);
     }},
    {"--dificil", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         return limitado("--dificil", valor, o.corrigir.limiares.dificil, 0, 1);
     }},
    {"--discrimina", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         return limitado("--discrimina", valor, o.corrigir.limiares.discrimina, -1, 1);
     }},
    {"--distrator-cartoes", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         const auto n = inteiro(valor);
         // The upper bound also keeps the cast to int below from losing digits, as 1000000000 fits
         // in 32 bits.
         if (!n || *n < 1 || *n > 1000000000)
             return "a opção --distrator-cartoes precisa de um número inteiro de 1 a "
                    "1000000000: " +
                    valor;
         o.corrigir.limiares.distratorCartoes = static_cast<int>(*n);
         return {};
     }},
    {"--distrator-parcela", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         return limitado("--distrator-parcela", valor, o.corrigir.limiares.distratorParcela, 0, 1);
     }},
    {"--turma", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         o.corrigir.turma = valor;
         return arquivo("--turma", "um arquivo com a lista da turma", valor);
     }},
    {"--inscricao", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         return coluna("--inscricao", valor, o.corrigir.inscricao);
     }},
    {"--titulo", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         if (valor.empty() || valor.size() > 200)
             return "a opção --titulo precisa do nome da prova (até 200 caracteres)";
         o.corrigir.titulo = valor;
         return {};
     }},
    {"--ordem", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         constexpr std::pair<std::string_view, OrdemNotas> Ordens[] = {
             {"cartao", OrdemNotas::Cartao},
             {"nota", OrdemNotas::Nota},
             {"nome", OrdemNotas::Nome},
             {"turma", OrdemNotas::Turma},
         };
         // The match is exact and case-sensitive: "nota" is accepted, "Nota" falls through to the
         // refusal.
         for (const auto& [nome, ordem] : Ordens)
             if (valor == nome) {
                 o.corrigir.ordem = ordem;
                 return {};
             }
         return "a opção --ordem aceita cartao, nota, nome ou turma: " + valor;
     }},
    {"--layout", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         o.corrigir.layout = valor;
         return arquivo("--layout", "um arquivo de layout", valor);
     }},
    {"--revisar", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         o.corrigir.revisar = valor;
         return arquivo("--revisar", "um arquivo .csv", valor);
     }},
    {"--relatorio", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         o.corrigir.relatorio = valor;
         // The name is checked before its ending, so an empty value or "-" is told that a file
         // name is needed instead of being told about .pdf.
         if (std::string erro = arquivo("--relatorio", "um arquivo .pdf", valor); !erro.empty())
             return erro;
         if (!terminaCom(valor, ".pdf"))
             return "o relatório é gravado em PDF: dê um nome terminado em .pdf: " + valor;
         return {};
     }},
    // The students' sheets, a PDF of their own.
    {"--boletins", true, Corrigir,
     [](Opcoes& o, const std::string& valor) -> std::string {
         o.corrigir.boletins = valor;
         if (std::string erro = arquivo("--boletins", "um arquivo .pdf", valor); !erro.empty())
             return erro;
         if (!terminaCom(valor, ".pdf"))
             return "os boletins são gravados em PDF: dê um nome terminado em .pdf: " + valor;
         return {};
     }},
};

// The students' sheets under the name of another output: refused, naming it.
std::string boletinsNoNomeDeOutra(const Opcoes& o) {
    const OpcoesCorrigir& c = o.corrigir;
    if (!c.boletins)
        return {};
    // Pointers to the optionals, so that no name is copied and an output not asked for is skipped.
    // conferir has already refused equal names among these three, so at most one can match.
    const std::pair<const char*, const std::optional<std::string>*> outras[] = {
        {"--saida", &o.saida}, {"--relatorio", &c.relatorio}, {"--revisar", &c.revisar}};
    for (const auto& [opcao, nome] : outras)
        if (*nome && **nome == *c.boletins)
            return "--boletins dá o mesmo arquivo que " + std::string(opcao) + ": " + *c.boletins;
    return {};
}

// Every command, with its rule for the files it is given and for what its
// options need of each other.
struct DefinicaoComando {
    std::string_view nome;
    Comando comando;
    // Takes Opcoes by non-const reference because corrigir's rule also fills in planilha, besides
    // checking.
    std::string (*conferir)(Opcoes& opcoes); // the refusal, or empty
};

constexpr DefinicaoComando TabelaComandos[] = {
    {"ler", Comando::Ler,
     [](Opcoes& o) -> std::string {
         if (o.arquivos.size() != 1)
             return o.arquivos.empty() ? "falta o arquivo de layout"
                                       : "ler recebe um só arquivo de layout";
         // Appending needs a named file, so both a missing --saida and "-" are refused.
         if (o.anexar && (!o.saida || *o.saida == "-"))
             return "--anexar precisa de --saida com um arquivo";
         return {};
     }},
    {"decodificar", Comando::Decodificar,
     [](Opcoes& o) -> std::string {
         if (o.arquivos.empty())
             return "falta o arquivo de layout";
         // The card file is optional: one name is the layout alone, two are the layout and then
         // the cards.
         if (o.arquivos.size() > 2)
             return "decodificar recebe o layout e no máximo um arquivo de cartões";
         return {};
     }},
    {"verificar", Comando::Verificar,
     [](Opcoes& o) -> std::string {
         // No upper limit on the count: several layouts can be given at once.
         return o.arquivos.empty() ? "falta o arquivo de layout" : "";
     }},
    {"corrigir", Comando::Corrigir,
     [](Opcoes& o) -> std::string {
         OpcoesCorrigir& c = o.corrigir;
         if (o.arquivos.size() != 1)
             return o.arquivos.empty() ? "falta o arquivo de respostas"
                                       : "corrigir recebe um só arquivo de respostas";
         // Empty can only mean that --gabarito was not given, since its rule refuses an empty
         // value.
         if (c.gabarito.empty())
             return "falta o gabarito: --gabarito GABARITO.csv";
         // Both ends are accepted: with a scale of 10, 0 and 10 pass and 12 is refused. The scale
         // is the default when --escala is absent.
         if (c.aprovacao && (*c.aprovacao < 0 || *c.aprovacao > c.escala))
             return "a nota de aprovação deve estar entre 0 e a escala";
         // Equal limits pass. When only one of the two options is given, it is compared with the
         // other's default.
         if (c.limiares.dificil > c.limiares.facil)
             return "--dificil " + Numero::Texto(c.limiares.dificil) + " passa de --facil " +
                    Numero::Texto(c.limiares.facil) +
                    ": uma questão seria fácil e difícil ao mesmo tempo";
         // A forgotten minus would add points for every wrong answer.
         if (c.errada > 0 && !c.erradaPositiva)
             return "--errada " + Numero::Texto(c.errada) +
                    " daria pontos a cada resposta errada; para descontar, use --errada -" +
                    Numero::Texto(c.errada) + " (ou --errada-positiva, se for isso mesmo)";
         if (c.relatorio && o.saida && *c.relatorio == *o.saida)
             return "--saida e --relatorio dão o mesmo arquivo: " + *o.saida;
         // relatorio and saida are known to differ here, so revisar can equal only one of them and
         // the message names that one.
         if (c.revisar &&
             ((o.saida && *c.revisar == *o.saida) || (c.relatorio && *c.revisar == *c.relatorio)))
             return "--revisar dá o mesmo arquivo que " +
                    std::string(o.saida && *c.revisar == *o.saida ? "--saida" : "--relatorio") +
                    ": " + *c.revisar;
         if (std::string erro = boletinsNoNomeDeOutra(o); !erro.empty())
             return erro;
         // Derived here rather than in the --saida rule, which other commands share;
         // ComandoCorrigir picks its output format by it.
         c.planilha = o.saida && NomeDePlanilha(*o.saida);
         for (const char* outra : {".ods", ".xls", ".xlsm"})
             if (o.saida && terminaCom(*o.saida, outra))
                 return "a planilha é gravada em .xlsx (que o LibreOffice também abre): dê um "
                        "nome terminado em .xlsx: " +
                        *o.saida;
         if (terminaCom(o.arquivos.front(), ".xlsx"))
             return "corrigir lê as respostas em CSV: decodifique-as com --saida RESPOSTAS.csv "
                    "(a planilha não é lida): " +
                    o.arquivos.front();
         return {};
     }},
};

// Finds an exact name, or null. The pointer leads into the constant table, so it stays valid for
// the whole run.
const Opcao* buscarOpcao(std::string_view nome) {
    for (const Opcao& o : TabelaOpcoes)
        if (o.nome == nome)
            return &o;
    return nullptr;
}

const DefinicaoComando* buscarComando(std::string_view nome) {
    for (const DefinicaoComando& c : TabelaComandos)
        if (c.nome == nome)
            return &c;
    return nullptr;
}

// "ler, decodificar, verificar ou corrigir"
std::string ListaDeComandos() {
    std::string lista;
    const std::size_t n = std::size(TabelaComandos);
    for (std::size_t i = 0; i < n; ++i) {
        // With four commands, i = 1 and 2 put ", " in front and i = 3, the last, puts " ou ".
        if (i > 0)
            lista += i + 1 == n ? " ou " : ", ";
        lista += TabelaComandos[i].nome;
    }
    return lista;
}

// Reads one option at args[i] (and its value, moving i past it).
std::string lerOpcao(const std::vector<std::string>& args, std::size_t& i, Opcoes& o,
                     std::vector<std::string_view>& vistas) {
    const std::string& a = args[i];
    const std::size_t igual = a.find('=');
    // Splits at the first '=' only, so a value may contain others: "--saida=a=b" gives "--saida"
    // and "a=b". Without any '=', find returns npos and substr takes the whole argument.
    const std::string_view nome = std::string_view(a).substr(0, igual);
    const Opcao* opcao = buscarOpcao(nome);
    if (!opcao)
        return "opção desconhecida: " + std::string(nome);
    if (!(opcao->comandos & Em(o.comando)))
        return "o comando " + std::string(NomeDoComando(o.comando)) + " não aceita a opção " +
               std::string(nome);
    for (const std::string_view v : vistas)
        if (v == opcao->nome)
            return "opção repetida: " + std::string(nome);
    // Keeps the table's name, not a view of the argument; the table outlives the parse.
    vistas.push_back(opcao->nome);
    std::string valor;
    // "--saida=" reaches the rule with an empty value and is judged there, while a bare "--saida"
    // at the end of the line is refused below.
    if (igual != std::string::npos) {
        if (!opcao->valor)
            return "a opção " + std::string(nome) + " não leva valor";
        valor = a.substr(igual + 1);
    } else if (opcao->valor) {
        if (i + 1 >= args.size())
            return "a opção " + std::string(nome) + " precisa de um valor";
        // Takes the next argument whatever it looks like, so "--errada -0,25" works though the
        // value starts with a dash. Moving i here keeps the caller's loop from reading the value
        // again as a file or an option.
        valor = args[++i];
    }
    return opcao->aplicar(o, valor);
}

} // namespace

// The name as typed on the command line, or "" for Nenhum. data() can serve as a C string only
// because each name in the table views a whole string literal.
const char* NomeDoComando(Comando comando) {
    for (const DefinicaoComando& c : TabelaComandos)
        if (c.comando == comando)
            return c.nome.data();
    return "";
}

Argumentos LerArgumentos(const std::vector<std::string>& args) {
    Argumentos r;
    Opcoes& o = r.opcoes;
    if (args.empty()) {
        r.erro = "falta o comando (" + ListaDeComandos() + ")";
        return r;
    }
    const std::string& primeiro = args.front();
    if (primeiro == "--help" || primeiro == "-h" || primeiro == "ajuda") {
        o.ajuda = true;
        return r;
    }
    // Means the program's version only as the first argument; after corrigir, --versao is the
    // option that names a column.
    if (primeiro == "--versao" || primeiro == "--version") {
        o.versao = true;
        return r;
    }
    const DefinicaoComando* comando = buscarComando(primeiro);
    if (!comando) {
        r.erro = "comando desconhecido: " + primeiro;
        return r;
    }
    // Must be set before the loop, as lerOpcao tests each option's mask against it.
    o.comando = comando->comando;

    std::vector<std::string_view> vistas;
    bool soArquivos = false; // after "--"
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // "-" and an empty argument count as files; testing empty() first keeps a[0] from being
        // read on an empty string. After "--", even "-x.csv" is a file.
        if (soArquivos || a == "-" || a.empty() || a[0] != '-') {
            o.arquivos.push_back(a);
        } else if (a == "--") {
            soArquivos = true;
        } else if (a == "--help" || a == "-h") {
            o.ajuda = true; // help wins over whatever is still wrong or missing
            // Leaves before conferir, so "corrigir --help" is not refused for its missing files.
            // An option refused earlier on the line has already ended the parse.
            return r;
        } else if (std::string erro = lerOpcao(args, i, o, vistas); !erro.empty()) {
            r.erro = std::move(erro);
            return r;
        }
    }

    // Runs once all options are in, whatever their order; its empty text is what marks the
    // arguments as accepted.
    r.erro = comando->conferir(o);
    return r;
}

bool NomeDePlanilha(std::string_view nome) {
    return terminaCom(nome, ".xlsx");
}

// Built from the same constants the --port check uses, so message and rule can't drift apart; the
// layout warnings use it too.
std::string FaixaDePortas() {
    return std::to_string(ConstantesCartao::PortaMinima) + " a " +
           std::to_string(ConstantesCartao::PortaMaxima);
}
