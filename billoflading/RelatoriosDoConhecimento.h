#pragma once
// The bills' dot-matrix reports, without widgets: their selections as named statements in the
// common dialect (dates as parameters; a period's end is the day after its last day, exclusive,
// so the whole last day counts) and the pages each report writes into a text job.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace cv::print { class TextJob; struct TextSettings; }

namespace cv::billoflading::relatorios {

// Cancelled bills of one launching branch (:FilialLancamento a code) or all ("%").
inline constexpr const char *SqlCtrcCancelados =
    "Select Cnh.FilialLancamento,Cnh.Controle,Cnh.FilialDestino,Cnh.SerieDoConhecimento,Cnh.Conhecimento, "
    "Cnh.DataDeCadastro,Cnh.DataDeEmissao,Cnh.CnpjRemetente,Cnh.CnpjDestinatario, Rem.RazaoSocial as Remetente, "
    "Des.RazaoSocial as Destinatario from Conhecimento Cnh left join CLIENTE Rem on (Cnh.CnpjRemetente=Rem.Cnpj) "
    "left join CLIENTE Des on (Cnh.CnpjDestinatario=Des.Cnpj) where Cnh.SituacaoDaImpressaoDoCtrc=:Situacao and "
    "Cnh.DataDeEmissao>=:Inicio and Cnh.DataDeEmissao<:Fim and Cnh.FilialLancamento Like :FilialLancamento "
    "Order By Cnh.FilialLancamento,Cnh.Conhecimento";

// The bounds a period's dates are sent as: its first day at 00:00 and the day after its last.
QDateTime inicioDoPeriodo(QDate inicio);
QDateTime fimDoPeriodo(QDate fim);

// The page every report of bills prints on: 66 lines, 6 lpi, 17 cpi, spooler, striped preview
// fitted to the window.
print::TextSettings paginaDoRelatorio(int colunas, const QString &titulo);

struct CtrcCancelado {
    QString filialLancamento, conhecimento, serie, remetente, destinatario;
    QDateTime emissao;
};

struct CabecalhoDosCancelados {
    QString dataHora;        // the server's, as text
    QString filialEscolhida; // the text of the branch field
    QDate inicio, fim;
    bool todasAsFiliais = false;
};

// The pages of the cancelled-bills report; `passo` after each bill.
void ImprimeCtrcCancelados(print::TextJob &job, const CabecalhoDosCancelados &cab, const QList<CtrcCancelado> &ctrcs,
                           const std::function<void()> &passo = {});

} // namespace cv::billoflading::relatorios
