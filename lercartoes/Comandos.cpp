/*
 * Turns parsed arguments into an exit code: Executar settles a parsing error first, then help,
 * then the version, and only then hands the options to one command. The verification command runs
 * here in full, loading each named layout in turn and reporting on standard output. Two more
 * functions turn a refused layout into an empty optional and a failed write into an exit code.
 */
#include "Comandos.h"

#include "Ajuda.h"
#include "LayoutCarregado.h"
#include "SaidaRespostas.h"

#include <cstdio>

int FalhaDeGravacao(SaidaRespostas& saida) {
    saida.Descartar();
    if (saida.SaidaFechada())
        return CodigoSaida::Sucesso;
    Avisar("não foi possível gravar " + saida.Descricao() + ": " + saida.Erro());
    return CodigoSaida::Falha;
}

std::optional<LayoutArquivo> CarregarOuAvisar(const std::string& nome) {
    LayoutCarregado c = CarregarLayout(QString::fromStdString(nome));
    if (!c.layout)
        Avisar(nome + ": recusado: " + c.motivo);
    // A member of a local is not moved implicitly on return; without std::move the optional would
    // be copied.
    return std::move(c.layout);
}

int Executar(const Argumentos& a) {
    const Opcoes& o = a.opcoes;
    if (!a.erro.empty()) {
        Avisar(a.erro);
        // With no command the hint reads "lercartoes --help"; with one, its name follows after a
        // space.
        const std::string comando = o.comando == Comando::Nenhum
                                        ? std::string()
                                        : std::string(" ") + NomeDoComando(o.comando);
        std::fprintf(stderr, "Use \"lercartoes%s --help\" para ver como usar.\n", comando.c_str());
        return CodigoSaida::Recusa;
    }
    if (o.ajuda) {
        std::fputs(TextoAjuda(o.comando).c_str(), stdout);
        return CodigoSaida::Sucesso;
    }
    if (o.versao) {
        std::puts("lercartoes " LERCARTOES_VERSAO);
        return CodigoSaida::Sucesso;
    }
    switch (o.comando) {
    case Comando::Ler:
        return ComandoLer(o);
    case Comando::Decodificar:
        return ComandoDecodificar(o);
    case Comando::Verificar:
        return ComandoVerificar(o);
    case Comando::Corrigir:
        return ComandoCorrigir(o);
    case Comando::Nenhum:
        break;
    }
    return CodigoSaida::Recusa;
}

int ComandoVerificar(const Opcoes& o) {
    int recusados = 0;
    for (const std::string& nome : o.arquivos) {
        const LayoutCarregado c = CarregarLayout(QString::fromStdString(nome));
        if (c.layout) {
            const int g = c.layout->NumGrupos;
            const int l = c.layout->NumLinhas;
            std::printf("%s: ok (%d %s, %d %s)\n", nome.c_str(), g, g == 1 ? "grupo" : "grupos", l,
                        l == 1 ? "linha" : "linhas");
            for (const std::string& aviso : c.avisos)
                std::printf("%s: aviso: %s\n", nome.c_str(), aviso.c_str());
        } else {
            ++recusados;
            std::printf("%s: recusado: %s\n", nome.c_str(), c.motivo.c_str());
        }
    }
    std::fflush(stdout);
    // One refusal among many files is enough for 1, though the loop still reports the rest; an
    // empty list gives 0.
    return recusados ? CodigoSaida::Falha : CodigoSaida::Sucesso;
}
