// Fuzz target for the configuration-file reader. Any byte string must be read
// without a crash, a hang or undefined behaviour; a file that reads as a
// layout must write back to bytes that read as the very same layout, and
// writing that layout again must give the same bytes.

#include "ArquivoConfiguracao.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    const ResultadoLeitura lido = InterpretarConfiguracao(bytes);
    if (!lido.layout) {
        if (lido.linhaErro < 1 || DescreverRecusa(lido).rfind("Linha ", 0) != 0)
            std::abort(); // a refusal always names the line
        return 0;
    }
    const std::string escrito = EscreverConfiguracao(*lido.layout);
    const ResultadoLeitura relido = InterpretarConfiguracao(escrito);
    if (!relido.layout || !(*relido.layout == *lido.layout))
        std::abort();
    if (EscreverConfiguracao(*relido.layout) != escrito)
        std::abort();
    return 0;
}
