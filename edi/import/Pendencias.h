#pragma once
// Whether a received NOTFIS file may become bills: its five lists of party records left
// "CADASTRAR CLIENTE" (senders 311, recipients 312, consignees 315, redispatch carriers 316 and
// payers 317, in that order). The import screen shows the first list with rows and its text.
#include <QString>

#include <array>

namespace cv::edi {

struct Pendencia {
    int painel = -1;    // the first list with rows, -1 when none
    QString mensagem;   // what the clerk is told to correct
    bool semPendencia() const { return painel < 0; }
};

Pendencia VerificaPendencias(const std::array<qsizetype, 5> &pendentes);

}  // namespace cv::edi
