#include "Argumentos.h"

#include "ConstantesCartao.h"
#include "Numero.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

namespace {

struct Opcao {
    std::string_view nome;
    bool valor;            // takes a value
    bool ler, decodificar; // the commands that accept it
};

constexpr Opcao TabelaOpcoes[] = {
    {"--saida", true, true, true},     {"--anexar", false, true, false},
    {"--porta", true, true, false},    {"--limite", true, true, false},
    {"--separador", true, true, true}, {"--estrito", false, true, true},
};

// --- corrigir: its own options and their rules -----------------------------
// Besides these it takes --saida (a CSV, or a .xlsx workbook) and --separador.
constexpr Opcao TabelaCorrigir[] = {
    {"--gabarito", true, false, false},  {"--versao", true, false, false},
    {"--errada", true, false, false},    {"--branca", true, false, false},
    {"--escala", true, false, false},    {"--aprovacao", true, false, false},
    {"--turma", true, false, false},     {"--inscricao", true, false, false},
    {"--relatorio", true, false, false},
};

bool corrigirAceita(std::string_view nome) {
    return nome == "--saida" || nome == "--separador" ||
           std::any_of(std::begin(TabelaCorrigir), std::end(TabelaCorrigir),
                       [nome](const Opcao& o) { return o.nome == nome; });
}

bool terminaCom(std::string_view texto, std::string_view fim) {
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

// Stores one of corrigir's values; the refusal's text, or empty. *tratada:
// whether the option was one of these.
std::string aplicarCorrigir(OpcoesCorrigir& c, std::string_view nome, const std::string& valor,
                            bool& tratada) {
    tratada = true;
    const auto arquivo = [&](const char* papel) -> std::string {
        if (valor.empty() || valor == "-")
            return std::string("a opção ") + std::string(nome) + " precisa do nome de " + papel;
        return {};
    };
    const auto numero = [&](double& destino) -> std::string {
        const std::optional<double> n = Numero::Ler(valor);
        if (!n)
            return "a opção " + std::string(nome) +
                   " precisa de um número (como 0,5 ou -0.25): " + valor;
        destino = *n;
        return {};
    };
    std::string erro;
    if (nome == "--gabarito") {
        erro = arquivo("um arquivo de gabarito");
        c.gabarito = valor;
    } else if (nome == "--turma") {
        erro = arquivo("um arquivo com a lista da turma");
        c.turma = valor;
    } else if (nome == "--relatorio") {
        erro = arquivo("um arquivo .pdf");
        if (erro.empty() && !terminaCom(valor, ".pdf"))
            erro = "o relatório é gravado em PDF: dê um nome terminado em .pdf: " + valor;
        c.relatorio = valor;
    } else if (nome == "--versao" || nome == "--inscricao") {
        if (valor.empty())
            erro = "a opção " + std::string(nome) + " precisa do nome de uma coluna";
        (nome == "--versao" ? c.versao : c.inscricao) = valor;
    } else if (nome == "--errada") {
        erro = numero(c.errada);
    } else if (nome == "--branca") {
        erro = numero(c.branca);
    } else if (nome == "--escala") {
        erro = numero(c.escala);
        if (erro.empty() && !(c.escala > 0))
            erro = "a escala deve ser maior que zero: " + valor;
    } else if (nome == "--aprovacao") {
        double n = 0;
        erro = numero(n);
        c.aprovacao = n;
    } else {
        tratada = false;
    }
    return erro;
}

// What corrigir needs beyond each option's own rule.
std::string conferirCorrigir(Opcoes& o) {
    OpcoesCorrigir& c = o.corrigir;
    if (o.arquivos.size() != 1)
        return o.arquivos.empty() ? "falta o arquivo de respostas"
                                  : "corrigir recebe um só arquivo de respostas";
    if (c.gabarito.empty())
        return "falta o gabarito: --gabarito GABARITO.csv";
    if (c.aprovacao && (*c.aprovacao < 0 || *c.aprovacao > c.escala))
        return "a nota de aprovação deve estar entre 0 e a escala";
    c.planilha = o.saida && terminaCom(*o.saida, ".xlsx");
    return {};
}
// --- end of corrigir ----------------------------------------------------------

const Opcao* buscarOpcao(std::string_view nome) {
    for (const Opcao& o : TabelaOpcoes)
        if (o.nome == nome)
            return &o;
    for (const Opcao& o : TabelaCorrigir)
        if (o.nome == nome)
            return &o;
    return nullptr;
}

std::optional<std::int64_t> inteiro(std::string_view texto) {
    std::int64_t n = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size())
        return std::nullopt;
    return n;
}

// Stores one option's value; the refusal's text, or empty.
std::string aplicar(Opcoes& o, std::string_view nome, const std::string& valor) {
    if (nome == "--saida") {
        if (valor.empty())
            return "a opção --saida precisa de um nome de arquivo";
        o.saida = valor;
    } else if (nome == "--anexar") {
        o.anexar = true;
    } else if (nome == "--estrito") {
        o.estrito = true;
    } else if (nome == "--porta") {
        const auto n = inteiro(valor);
        if (!n || *n < ConstantesCartao::PortaMinima || *n > ConstantesCartao::PortaMaxima)
            return "a porta deve ser um número de " + FaixaDePortas() + ": " + valor;
        o.porta = static_cast<int>(*n);
    } else if (nome == "--limite") {
        const auto n = inteiro(valor);
        if (!n || *n < 1)
            return "o limite deve ser um número inteiro positivo: " + valor;
        o.limite = *n;
    } else if (nome == "--separador") {
        // A tab is awkward to type in a shell (and impossible in some).
        if (valor == "tab" || valor == "\\t") {
            o.separador = '\t';
            return {};
        }
        if (valor.size() != 1 || valor[0] == '"' || valor[0] == '\r' || valor[0] == '\n' ||
            static_cast<unsigned char>(valor[0]) >= 0x80 || valor[0] == '\0')
            return "o separador deve ser um só caractere ASCII, sem ser aspas ou fim de linha";
        o.separador = valor[0];
    }
    return {};
}

} // namespace

const char* NomeDoComando(Comando comando) {
    switch (comando) {
    case Comando::Ler:
        return "ler";
    case Comando::Decodificar:
        return "decodificar";
    case Comando::Verificar:
        return "verificar";
    case Comando::Corrigir:
        return "corrigir";
    case Comando::Nenhum:
        break;
    }
    return "";
}

Argumentos LerArgumentos(const std::vector<std::string>& args) {
    Argumentos r;
    Opcoes& o = r.opcoes;
    if (args.empty()) {
        r.erro = "falta o comando (ler, decodificar, verificar ou corrigir)";
        return r;
    }
    const std::string& primeiro = args.front();
    if (primeiro == "--help" || primeiro == "-h" || primeiro == "ajuda") {
        o.ajuda = true;
        return r;
    }
    if (primeiro == "--versao" || primeiro == "--version") {
        o.versao = true;
        return r;
    }
    if (primeiro == "ler")
        o.comando = Comando::Ler;
    else if (primeiro == "decodificar")
        o.comando = Comando::Decodificar;
    else if (primeiro == "verificar")
        o.comando = Comando::Verificar;
    else if (primeiro == "corrigir")
        o.comando = Comando::Corrigir;
    else {
        r.erro = "comando desconhecido: " + primeiro;
        return r;
    }

    std::vector<std::string_view> vistas;
    bool soArquivos = false; // after "--"
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (soArquivos || a == "-" || a.empty() || a[0] != '-') {
            o.arquivos.push_back(a);
            continue;
        }
        if (a == "--") {
            soArquivos = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            o.ajuda = true;
            return r;
        }
        const std::size_t igual = a.find('=');
        const std::string_view nome = std::string_view(a).substr(0, igual);
        const Opcao* opcao = buscarOpcao(nome);
        const bool aceita = opcao && (o.comando == Comando::Ler           ? opcao->ler
                                      : o.comando == Comando::Decodificar ? opcao->decodificar
                                      : o.comando == Comando::Corrigir    ? corrigirAceita(nome)
                                                                          : false);
        if (!aceita) {
            r.erro = std::string(opcao ? "o comando " + std::string(NomeDoComando(o.comando)) +
                                             " não aceita a opção "
                                       : std::string("opção desconhecida: ")) +
                     std::string(nome);
            return r;
        }
        for (const std::string_view v : vistas)
            if (v == opcao->nome) {
                r.erro = "opção repetida: " + std::string(nome);
                return r;
            }
        vistas.push_back(opcao->nome);
        std::string valor;
        if (igual != std::string::npos) {
            if (!opcao->valor) {
                r.erro = "a opção " + std::string(nome) + " não leva valor";
                return r;
            }
            valor = a.substr(igual + 1);
        } else if (opcao->valor) {
            if (i + 1 >= args.size()) {
                r.erro = "a opção " + std::string(nome) + " precisa de um valor";
                return r;
            }
            valor = args[++i];
        }
        bool deCorrigir = false;
        if (std::string erro = aplicarCorrigir(o.corrigir, nome, valor, deCorrigir);
            !erro.empty()) {
            r.erro = std::move(erro);
            return r;
        }
        if (nome == "--separador")
            o.corrigir.separadorDado = true;
        if (deCorrigir)
            continue;
        if (std::string erro = aplicar(o, nome, valor); !erro.empty()) {
            r.erro = std::move(erro);
            return r;
        }
    }

    const std::size_t n = o.arquivos.size();
    switch (o.comando) {
    case Comando::Ler:
        if (n != 1)
            r.erro = n == 0 ? "falta o arquivo de layout" : "ler recebe um só arquivo de layout";
        break;
    case Comando::Decodificar:
        if (n == 0)
            r.erro = "falta o arquivo de layout";
        else if (n > 2)
            r.erro = "decodificar recebe o layout e no máximo um arquivo de cartões";
        break;
    case Comando::Verificar:
        if (n == 0)
            r.erro = "falta o arquivo de layout";
        break;
    case Comando::Corrigir:
        r.erro = conferirCorrigir(o);
        break;
    case Comando::Nenhum:
        break;
    }
    if (r.erro.empty() && o.anexar && (!o.saida || *o.saida == "-"))
        r.erro = "--anexar precisa de --saida com um arquivo";
    return r;
}

std::string FaixaDePortas() {
    return std::to_string(ConstantesCartao::PortaMinima) + " a " +
           std::to_string(ConstantesCartao::PortaMaxima);
}
