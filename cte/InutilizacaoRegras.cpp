#include "cte/InutilizacaoRegras.h"

#include "shell/Formatacao.h"

namespace cv::cte {

QString recusaDoPeriodo(const QVariant &ultimaEmissao, const QDate &fim)
{
    QDateTime ultima = ultimaEmissao.toDateTime();
    if (ultimaEmissao.isNull() || !ultima.isValid())
        ultima = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    const QDateTime limite = ultima.addDays(-1);
    if (!(limite < inicioDoDia(fim)))
        return {};
    return QStringLiteral("A Data Final para pesquisa dever ser inferior ") + limite.date().toString(QStringLiteral("dd/MM/yyyy")) +
           u'\r' + QString::fromUtf8("Esta data foi a última data que foi emitido CT-e");
}

QString anoDaInutilizacao(const QDate &inicio) { return QString::number(inicio.year() % 100).rightJustified(2, u'0'); }

QString justificativaDoCancelamento(const QString &digitada)
{
    const QString j = shell::RemoveAcentos(digitada.trimmed()).trimmed();
    return j.size() < 15 ? QString() : j;
}

QString dataHoraDoEvento(const QDateTime &agora) { return agora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

bool normalizaNumero(const QString &digitado, int largura, QString *saida)
{
    const QString t = digitado.trimmed();
    if (t.isEmpty()) {
        *saida = QString();
        return true;
    }
    try {
        *saida = shell::IncrementaComZeros(t, 0, largura);
    } catch (const shell::ErroDeConversao &) {
        return false;
    }
    return true;
}

} // namespace cv::cte
