#pragma once

// Where the rows go: standard output, a device or pipe named by the operator
// (/dev/null), a new file, or an existing file of the same layout to which
// they are appended. An existing file is never overwritten. A new file takes
// the rows directly (ler: each row on the disk before the next card), or
// through a temporary file beside it that gets the name only when the work is
// complete (decodificar: an interrupted or failed run leaves nothing).
//
// A name ending in ".xlsx" asks for a workbook (PlanilhaRespostas), which is
// written only once the work is complete, under a temporary name first. While
// ler reads, its rows go as well to a hidden CSV beside the workbook
// (".NOME.xlsx.csv"), on the disk card by card as any CSV output, so that a
// crash loses no card read; it is removed once the workbook has its name.
// decodificar needs no such copy. A workbook is never appended to.

#include "GravacaoSegura.h"
#include "PlanilhaRespostas.h"

#include <QFile>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Says on standard error which hidden files of the same output, left by a run
// that died, the save helper removed as it opened.
void AvisarRestos(const GravacaoSegura& gravacao);

class SaidaRespostas {
public:
    struct Pedido {
        std::optional<std::string> caminho; // none, or "-": standard output
        bool anexar = false;
        bool temporario = false;    // a new file is written under a temporary name first
        bool sugerirAnexar = false; // the refusal of an existing file points to --anexar
    };

    // Opens the output and writes the header where it belongs (synchronized
    // with the disk). Empty when done, else the refusal in Portuguese.
    // colunas: the decoder's, for a workbook's header.
    std::string Abrir(const Pedido& pedido, const std::string& cabecalho, char separador,
                      const std::vector<std::string>& colunas = {});

    // The number of the first card to write: 1, or after the appended file's last row.
    std::int64_t ProximoNumero() const { return proximo_; }

    // Writes all the bytes; with sincronizar they are on the disk when it
    // returns true. On false, Erro() says why.
    bool Gravar(std::string_view bytes, bool sincronizar);

    // After a failed write: the reading end of a pipe went away (as with
    // "| head"). The work then ends quietly: that reader wanted no more.
    bool SaidaFechada() const { return fechada_; }

    // With a workbook: the card's row in it (its CSV row still goes through
    // Gravar). True without a workbook; on false, Erro() says why.
    bool Planilha() const { return planilha_ != nullptr; }
    bool GravarNaPlanilha(std::int64_t numero, const CartaoDecodificado& cartao);

    // The rows are complete: a temporary file is put on the disk and takes
    // its name; a workbook is written, then takes its name. On false, Erro()
    // says why (the rows stay in the temporary file, or the hidden CSV).
    bool Concluir();
    // The first half of Concluir, for outputs named together: a temporary
    // file on the disk, not yet named (Concluir then only names it).
    bool Preparar();
    // The work failed: a temporary file is removed.
    void Descartar();
    // A new file that got no row after its header is removed (so that the
    // same command may simply be run again); true when it was.
    bool RemoverSeSemLinhas();

    // Standard output, as a terminal or not.
    bool NaSaidaPadrao() const { return tipo_ == Tipo::SaidaPadrao; }
    // The rows go to a temporary file that gets its name at Concluir.
    bool Temporaria() const { return tipo_ == Tipo::Temporario || tipo_ == Tipo::SoPlanilha; }

    std::string Erro() const { return erro_; }
    // "no arquivo X" or "na saída padrão", for the summaries.
    std::string Descricao() const { return descricao_; }

private:
    enum class Tipo { SaidaPadrao, Dispositivo, Novo, Temporario, Anexo, SoPlanilha };

    std::string abrirNovo(const QString& caminho, const std::string& cabecalho);
    std::string abrirTemporario(const QString& caminho, const std::string& cabecalho);
    std::string abrirAnexo(const QString& caminho, const std::string& cabecalho, char separador);
    std::string abrirDispositivo(const QString& caminho, const std::string& cabecalho);
    std::string abrirPlanilha(const Pedido& pedido, const QString& caminho,
                              const std::string& cabecalho,
                              const std::vector<std::string>& colunas);
    bool concluirPlanilha();
    // The save of a new file (or workbook) begun: the hidden file made beside
    // it, the leftovers of a run that died said; empty, or why not.
    std::string reservar(const QString& caminho);

    Tipo tipo_ = Tipo::SaidaPadrao;
    QFile arquivo_;
    std::int64_t proximo_ = 1;
    bool linhas_ = false; // something was written after the header
    bool fechada_ = false;
    std::string erro_;
    std::string descricao_ = "na saída padrão";
    std::unique_ptr<PlanilhaRespostas> planilha_;
    // A temporary file or a workbook: written beside its name, which it takes at Concluir.
    std::unique_ptr<GravacaoSegura> gravacao_;
};
