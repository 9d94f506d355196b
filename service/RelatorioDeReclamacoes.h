#pragma once
// The complaint report ("Relatório de Reclamação de Cliente"): the complaints of a period by
// recording branch and type with the days each took (D/S, against the server's date for the
// open ones), then a summary page per type with its share of the total. Drawn with TImpressao
// (column step 1 mm, line step 4 mm); a summary longer than its page continues on a new page
// under its header. The screen TForm_RelRecCliente (menu row Form_RelRecCliente) reads the rows.

#include "platform/data/Provider.h"
#include "platform/print/PageModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::service {

struct LinhaDeReclamacao {
    QString filial, sigla, codigo, descricao, controle, razaoSocial, situacao;
    QDateTime data, dataDaConclusao;
};
struct ResumoDeReclamacao {
    QString codigo, descricao;
    int quantidade = 0;
};

struct FiltrosDeReclamacoes {
    QString filial;           // empty: every branch
    QString tipo;             // ColetaOuCtrc kind, empty: every
    QString codigo;           // one type, empty: every
    QString cnpj;             // one client, empty: every
    QDate inicio, fim;
};
struct ConsultasDeReclamacoes {
    QString detalhe, resumo;
    data::Params params;
};
ConsultasDeReclamacoes consultasDeReclamacoes(const FiltrosDeReclamacoes &f);

// Days a complaint took: to its conclusion, or to the reference date while open.
int diasDaReclamacao(const LinhaDeReclamacao &l, const QDate &referencia);

cv::print::PageDocument relatorioDeReclamacoes(const QList<LinhaDeReclamacao> &linhas, const QList<ResumoDeReclamacao> &resumo,
                                               const QDate &inicio, const QDate &fim, const QDate &referencia, const QDate &hoje);

} // namespace cv::service
