#pragma once
// Rules of the invoice entry screen that need no window: the financial block of the paying
// party, the CT-e lock, the screen's captions and lists.

#include <QString>
#include <QStringList>
#include <optional>

namespace cv::invoices {

inline constexpr auto LegendaLancamento = "Lançamento de Notas Fiscais";
inline constexpr auto LegendaCalculoDeFrete = "Lançamento de Notas Fiscais - Cálculo de Frete";
inline constexpr auto MensagemBloqueioFinanceiro =
    "Este Cliente esta com Bloqueio Financeiro, favor entrar em contato com \ro Departamento Financeiro para "
    "Regularização...Obrigado!";

QString legendaDoLancamento(bool modoCalculoDeFrete);

// The parties' values the financial-block check reads.
struct DadosDoCalote {
    bool editando = false;              // the bill is being inserted or edited
    QString cifFob;
    QString remetenteBloqueado;         // the sender's ClienteBloqueado
    QString destinatarioBloqueado;      // the recipient's ClienteBloqueado
    QString permitirClienteDevedor;     // the session's setting
};
struct RespostaDoCalote {
    bool continua = true;               // the work may go on
    bool mensagem = false;              // the block message is shown
    bool focoNoCifFob = false;
};
// A FOB bill with a blocked recipient goes on even when debtors are not permitted: only the
// message and the focus tell the typist.
RespostaDoCalote Calote(const DadosDoCalote &d);

// Whether the shown bill is read-only: a "UNI" bill whose last SEFAZ code is not to be sent
// again. `reEnvia` is the code's ReEnvia, empty when the code is not listed.
bool conhecimentoTravado(const QString &serieDoConhecimento, const std::optional<QString> &reEnvia);

// The branch of the control search is typed only by these.
bool filialDoControleEditavel(const QString &login, const QString &nivel);

// "Qual %": 5 to 100 in steps of 5, or 1 to 100 in steps of 1.
QStringList listaDePercentuais(bool deUmEmUm);

// The next remark line after `ultima` (three digits); "001" when there is none.
QString proximaLinhaDeObservacao(const QString &ultima);

} // namespace cv::invoices
