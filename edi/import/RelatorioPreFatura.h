#pragma once
// "RELATORIO DE CONFERENCIA DE PRE-FATURA" on the text printer: 132 columns, 66 lines at 17
// cpi; the head of nine lines on every page, a line per matched bill from line 10 to 58, the
// summary on a page of its own and the invoices no bill carries.
#include "edi/import/ConferenciaPreFatura.h"
#include "platform/print/TextJob.h"

namespace cv::edi {

struct RelatorioDaPreFatura {
    QString razaoSocial;   // the session company's
    QDate impressoEm;      // the server's date
    EnderecoDoFornecedor fornecedor;
    QList<LinhaDaConferencia> linhas;
    FigurasDaConferencia figuras;
    QList<std::pair<QString, QString>> faltantes;   // number, series
};

print::TextSettings configuracaoDaConferencia();
void imprimeConferenciaDaPreFatura(print::TextJob &job, const RelatorioDaPreFatura &r);

}  // namespace cv::edi
