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
std::string EscreverPlanilhaNotas(const std::string&, const std::string&, const ResultadoCorrecao&,
                                  const RespostasDosCartoes&) {
    return SemSuporte;
}

PlanilhaRespostas::PlanilhaRespostas() = default;
PlanilhaRespostas::~PlanilhaRespostas() = default;
std::string PlanilhaRespostas::Abrir(const std::string&, const std::vector<std::string>&) {
    return SemSuporte;
}
bool PlanilhaRespostas::Linha(std::int64_t, const CartaoDecodificado&) {
    return false;
}
bool PlanilhaRespostas::Linha(std::int64_t, std::int64_t, const std::vector<std::string_view>&) {
    return false;
}
std::string PlanilhaRespostas::Concluir() {
    return SemSuporte;
}
bool PlanilhaRespostas::celula(int) {
    return false;
}
