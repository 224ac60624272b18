#pragma once

// A text file's lines without their ends (LF or CR LF): the stand-in's
// record of calls, read back by its tests.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::string> LinhasDoArquivo(const std::filesystem::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        linhas.push_back(l);
    }
    return linhas;
}
