#pragma once

#include <string>

// Messages on standard error, "lercartoes: " first. Apart from the commands,
// so that the outputs (and what links them, such as Leitura's session) need
// not bring the commands and the driver with them.
void Avisar(const std::string& mensagem);
