#include "loads/docks/RegrasDasDocas.h"

#include "platform/text/Windows1252.h"

#include <algorithm>

namespace cv::loads::docas {

QString erroDoPedido(const PedidoDeAgenda &p)
{
    if (p.docas.isEmpty())
        return QString::fromUtf8(MensagemSemDoca);
    if (!p.dataInicial.isValid() || !p.dataFinal.isValid() || p.dataInicial > p.dataFinal)
        return QString::fromUtf8(MensagemDataInicialMaior);
    if (!p.horaInicial.isValid() || !p.horaFinal.isValid() || p.horaInicial > p.horaFinal)
        return QString::fromUtf8("O Horário Inicial não pode ser maior que o Horário Final.");
    if (p.intervalo < IntervaloMinimo || p.intervalo > IntervaloMaximo)
        return QString::fromUtf8("O intervalo deve ser de %1 a %2 minutos.").arg(IntervaloMinimo).arg(IntervaloMaximo);
    if (p.pausa && (!p.pausaInicial.isValid() || !p.pausaFinal.isValid()))
        return QString::fromUtf8("Informe o horário da pausa para almoço.");
    for (int d : p.docas)
        if (d <= 0)
            return QString::fromUtf8("Doca inválida: %1").arg(d);
    return {};
}

QList<HorarioDeDoca> horariosDaAgenda(const PedidoDeAgenda &p)
{
    QList<HorarioDeDoca> out;
    if (!erroDoPedido(p).isEmpty())
        return out;
    QList<int> docas = p.docas;
    std::sort(docas.begin(), docas.end());
    docas.erase(std::unique(docas.begin(), docas.end()), docas.end());
    // minutes of the day, so the hours compare as the "hh:mm" texts do
    const int inicio = p.horaInicial.hour() * 60 + p.horaInicial.minute();
    const int fim = p.horaFinal.hour() * 60 + p.horaFinal.minute();
    const int pausaDe = p.pausa ? p.pausaInicial.hour() * 60 + p.pausaInicial.minute() : 0;
    const int pausaAte = p.pausa ? p.pausaFinal.hour() * 60 + p.pausaFinal.minute() : 0;
    for (QDate dia = p.dataInicial; dia <= p.dataFinal; dia = dia.addDays(1)) {
        const int semana = dia.dayOfWeek();
        if ((semana == Qt::Saturday && !p.sabados) || (semana == Qt::Sunday && !p.domingos))
            continue;
        for (int m = inicio; m <= fim; m += p.intervalo) {
            if (p.pausa && m >= pausaDe && m < pausaAte)
                continue;
            const QTime hora(m / 60, m % 60);
            for (int d : docas)
                out.append(HorarioDeDoca{d, QDateTime(dia, hora), hora.toString(QStringLiteral("hh:mm"))});
        }
    }
    return out;
}

int indiceDaCorDaDoca(int doca)
{
    int i = doca;
    while (i > 13)
        i -= 13;
    return std::max(i, 0);
}

QString corDaDoca(int doca)
{
    static const char *const cores[] = {"aqua", "blue", "fuchsia", "gray", "green", "lime", "maroon",
                                        "navy", "olive", "purple", "red", "silver", "teal", "yellow"};
    return QLatin1String(cores[indiceDaCorDaDoca(doca)]);
}

QString numeroDoLote(qint64 n) { return QStringLiteral("%1").arg(n, DigitosDoLote, 10, QLatin1Char('0')); }

QByteArray etiquetaDoLote(const QString &filial, const QString &lote)
{
    const QStringList linhas{QStringLiteral("\x02") + QStringLiteral("LC0000"),
                             QStringLiteral("H09"),
                             QStringLiteral("D11"),
                             QStringLiteral("SB"),
                             QStringLiteral("PB"),
                             QStringLiteral("z"),
                             QStringLiteral("^01"),
                             QStringLiteral("131100001250050KELPA BRASIL"),
                             QStringLiteral("1DB508000300050") + filial + lote.trimmed(),
                             QStringLiteral("Q001"),
                             QStringLiteral("E")};
    return text::toWindows1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace cv::loads::docas
