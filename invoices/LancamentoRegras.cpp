/*
 * Decides entry-screen rules from plain values, without a window or stored state: the caller
 * passes in what it has read and applies the answer itself.
 */
#include "invoices/LancamentoRegras.h"

#include "shell/Formatacao.h"

namespace cv::invoices {

QString legendaDoLancamento(bool modoCalculoDeFrete)
{
    return QString::fromUtf8(modoCalculoDeFrete ? LegendaCalculoDeFrete : LegendaLancamento);
}

RespostaDoCalote Calote(const DadosDoCalote &d)
{
    RespostaDoCalote r;
    // Outside editing the defaults stand: go on, with no message.
    if (!d.editando)
        return r;
    const bool permite = d.permitirClienteDevedor == QLatin1String("SIM");
    if (d.cifFob == QLatin1String("CIF") && d.remetenteBloqueado == QLatin1String("SIM")) {
        r.mensagem = true;
        // With CIF, a blocked sender and permission other than "SIM", the answer is message, stop
        // and focus. With "SIM" the message still appears but the work goes on.
        r.continua = permite;
        r.focoNoCifFob = !permite;
    } else if (d.cifFob == QLatin1String("FOB") && d.destinatarioBloqueado == QLatin1String("SIM")) {
        r.mensagem = true;
        r.focoNoCifFob = !permite;
    }
    return r;
}

bool conhecimentoTravado(const QString &serieDoConhecimento, const std::optional<QString> &reEnvia)
{
    // An unlisted code leaves the bill unlocked.
    return serieDoConhecimento.trimmed() == QLatin1String("UNI") && reEnvia && reEnvia->trimmed() == QLatin1String("NAO");
}

bool filialDoControleEditavel(const QString &login, const QString &nivel)
{
    return login == QLatin1String("ADMINISTRADOR") || login == QLatin1String("MASTER") || nivel == QLatin1String("3");
}

QStringList listaDePercentuais(bool deUmEmUm)
{
    QStringList l;
    // The step is also the first value, giving 20 entries by fives or 100 by ones.
    const int passo = deUmEmUm ? 1 : 5;
    for (int p = passo; p <= 100; p += passo)
        l << QString::number(p);
    return l;
}

QString proximaLinhaDeObservacao(const QString &ultima)
{
    if (ultima.trimmed().isEmpty())
        return QStringLiteral("001");
    return shell::IncrementaComZeros(ultima.trimmed(), 1, 3);
}

} // namespace cv::invoices
