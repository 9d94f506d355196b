#pragma once
// The rules of the screens that find one bill by its number, without widgets: typed numbers,
// the invoices memo, the number box, the CIF/FOB marker, the groups a bill allows, and the
// delivery date's gate and date rules.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace cv::billoflading {

inline constexpr int LarguraDoNumero = 8;     // bill and invoice numbers
inline constexpr int LarguraDoControle = 12;

// The typed text as the whole number it holds, zero-padded to `largura` (an empty text is 0);
// nothing when it is not a whole number.
std::optional<QString> numeroDigitado(const QString &texto, int largura);

struct NotaDoCtrc {
    QString notaFiscal;
    double valorDaNota = 0;
};
// The invoices memo: the header, then two invoices a line.
QStringList memoDasNotas(const QList<NotaDoCtrc> &notas);

// The printed number's box: "NÃO  IMP" while the bill awaits printing.
QString numeroDoQuadro(const QString &situacao, const QString &conhecimento);
// Left of the CIF/FOB marker over its box; nothing for another text.
std::optional<int> posicaoDoMarcador(const QString &cifFob);
// The query screen's groups (5 print, 6 e-mail, 7 other queries) a shown bill allows.
QList<int> gruposDoConhecimento(const QString &situacao);

// "dd/mm/yyyy", with " hh:nn:ss" unless midnight, as the old screens wrote a date-time field.
QString dataHoraDoCampo(const QDateTime &d);

// The delivery-date screen's gate over the bill shown.
struct LiberacaoDaEntrega {
    bool abre = false;
    QString mensagem;                  // refusal shown to the user
    bool entregaParaHoje = false;      // the delivery picker goes back to today
    bool focaEmissao = false;          // the altered-emission picker takes the focus
};
LiberacaoDaEntrega liberaEntrega(const QString &situacao, const QDateTime &dataDeEntrega, const QDateTime &dataDeEmissao,
                                 QDate dataDoSeletor, const QString &nomeFantasia);

// What "Baixar" does with the typed date after the EDI and repeated-delivery checks.
struct DecisaoDaEntrega {
    enum class Passo { Recusa, PerguntaAntes, Confirma };
    Passo passo = Passo::Confirma;
    QString texto;                     // the refusal or the lenient question
    bool lancaOcorrencia = false;      // the standard delivery occurrence follows a recording
};
DecisaoDaEntrega decideEntrega(const QString &nomeFantasia, QDate data, const QDateTime &dataDeEmissao,
                               const QDateTime &dataDeCadastro);

// The EDI refusal naming the payer's series and its description.
QString mensagemSemOcorrenciaEdi(const QString &serie, const QString &descricao);

} // namespace cv::billoflading
