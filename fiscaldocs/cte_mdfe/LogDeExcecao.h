#pragma once
// The one writer of the fiscal exception logs ("cte_exception.log", "mdfe_exception.log",
// "nfe_exception.log", "nfeeventos_exception.log"): each family names its file and throws its
// own base exception when the line is not written.

#include <QString>

namespace cv::fiscal {

// "[dd/MM/yyyy HH:mm:ss:zzz] <thread> - <Class> : <message>"; `doisBrancos` puts two blanks
// after the "-" (the MDF-e family's plain messages).
QString linhaDoLogDeExcecao(const char *classe, const QString &mensagem, bool doisBrancos = false);

// Appends the line and CR LF in UTF-8 to the file at `caminho`, one lock keeping concurrent
// lines whole. Empty when written; otherwise the failure's message, naming `arquivo`.
QString gravaNoLogDeExcecao(const QString &linha, const QString &arquivo, const QString &caminho);

}  // namespace cv::fiscal
