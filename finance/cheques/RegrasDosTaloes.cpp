/*
 * Checks one cheque book against a list of others in two passes, so a second active book is told
 * before a shared number, and words the refusal with the clashing book's details.
 */
#include "finance/cheques/RegrasDosTaloes.h"

namespace cv::finance::cheques {

namespace {
QString detalheDoTalao(const TalaoDeCheques &t)
{
    return t.data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(": Cheque Inicial: ") + QString::number(t.inicial)
           + QStringLiteral(" Cheque Final:") + QString::number(t.final_) + QString::fromUtf8(" usuário ") + t.usuario.trimmed();
}
// A new book (id 0) is compared with every row; a stored one skips its own, which would otherwise
// clash with itself.
bool ehOutro(const TalaoDeCheques &t, const TalaoDeCheques &o) { return t.id == 0 || o.id != t.id; }
} // namespace

// Both ends belong to a range: 1-50 and 50-80 clash, while 1-50 and 51-80 pass.
std::optional<QString> confereTalao(const TalaoDeCheques &talao, const QList<TalaoDeCheques> &outros)
{
    if (talao.ativo.trimmed() == QLatin1String("SIM"))
        for (const TalaoDeCheques &o : outros)
            if (ehOutro(talao, o) && o.ativo.trimmed() == QLatin1String("SIM"))
                return QString::fromUtf8("Já existe um talão ativo para a filial de destino selecionada!\r\r") + detalheDoTalao(o);
    // two ranges share a number when each starts before the other ends
    for (const TalaoDeCheques &o : outros)
        if (ehOutro(talao, o) && talao.inicial <= o.final_ && o.inicial <= talao.final_)
            return QString::fromUtf8("Número de cheque já está selecionado para outro talão!\r\r") + detalheDoTalao(o);
    return std::nullopt;
}

qint64 ultimoChequeInicial(qint64 chequeInicial) { return chequeInicial < 1 ? 0 : chequeInicial - 1; }

} // namespace cv::finance::cheques
