#pragma once
// Invoice layouts a test stands in for while it runs: the ones it replaced come back when it
// ends, so no later test of the program calls a stand-in whose captures are gone.
#include "billing/ImprimeFatura.h"

#include <utility>
#include <vector>

namespace cv::test {

class LayoutsTrocados {
public:
    LayoutsTrocados() = default;
    LayoutsTrocados(const LayoutsTrocados &) = delete;
    LayoutsTrocados &operator=(const LayoutsTrocados &) = delete;
    ~LayoutsTrocados()
    {
        for (auto it = m_anteriores.rbegin(); it != m_anteriores.rend(); ++it)
            billing::RegistraLayoutDaFatura(it->first, std::move(it->second));
    }
    void troca(const QString &codigo, billing::LayoutDaFatura layout)
    {
        m_anteriores.emplace_back(codigo, billing::RegistraLayoutDaFatura(codigo, std::move(layout)));
    }

private:
    std::vector<std::pair<QString, billing::LayoutDaFatura>> m_anteriores;
};

} // namespace cv::test
