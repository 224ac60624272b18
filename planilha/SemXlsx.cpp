// A build without libxlsxwriter (the Windows cross build, for now): an .xlsx
// name is refused with the reason, the CSV outputs work as ever.
#include "PlanilhaNotas.h"
#include "PlanilhaRespostas.h"

namespace {
const char* const SemSuporte =
    "esta versão não grava planilhas .xlsx (sem a biblioteca libxlsxwriter); use um arquivo .csv";
}

std::string GravarPlanilhaNotas(const std::string&, const ResultadoCorrecao&) {
    return SemSuporte;
}

namespace {
class SemPlanilha final : public PlanilhaRespostas {
public:
    std::string Abrir(const std::string&, const std::vector<std::string>&) override {
        return SemSuporte;
    }
    bool Linha(std::int64_t, const CartaoDecodificado&) override { return false; }
    bool Linha(std::int64_t, std::int64_t, const std::vector<std::string_view>&) override {
        return false;
    }
    std::string Concluir() override { return SemSuporte; }
    std::int64_t Linhas() const override { return 0; }
    std::string Erro() const override { return SemSuporte; }
};
} // namespace

std::unique_ptr<PlanilhaRespostas> NovaPlanilhaRespostas() {
    return std::make_unique<SemPlanilha>();
}
