/*
 * Computes week-day texts, month steps, date differences and expected delivery dates, with dates
 * passed as arguments or read through the source. CalculaPrazoDeEntrega gathers the server date,
 * the client's region, the deadline and the holidays, then leaves the calendar work to
 * AjustaDataDeEntrega. Invalid dates count as "no result" in the text and month routines.
 */
#include "shell/Datas.h"

#include "shell/Formatacao.h"
#include "platform/text/DateFormat.h"

namespace cv::shell {

QString DiaDaSemana(QDate Data)
{
    static const char16_t *const nomes[7] = {u"Segunda-Feira", u"Terça-Feira", u"Quarta-Feira",
                                             u"Quinta-Feira",  u"Sexta-Feira", u"Sábado",
                                             u"Domingo"};
    if (!Data.isValid())
        return {};
    // Qt numbers the days from Monday = 1 to Sunday = 7, hence the table's order and the - 1.
    return QString::fromUtf16(nomes[Data.dayOfWeek() - 1]) + u' ' + cv::text::dateToStr(Data);
}

QDate DiaDoProximoMes(int Dia, QDate Data)
{
    if (!Data.isValid())
        return {};
    int mes = Data.month() + 1, ano = Data.year();
    if (mes > 12) {
        mes = 1;
        ++ano;
    }
    // Dia 31 with Data 20/01/2026 tries 31, 30 and 29 February, then returns 28/02/2026.
    for (int d = Dia; d > Dia - 5; --d) {
        const QDate r(ano, mes, d);
        if (r.isValid())
            return r;
    }
    return {};
}

void DiferencaEntreDatas(int Modo, Diferenca &Resultado, QDate DataInicial, QDate DataFinal)
{
    int anos = DataFinal.year() - DataInicial.year();
    int meses = DataFinal.month() - DataInicial.month();
    int dias = DataFinal.day() - DataInicial.day();
    // Modo 0 keeps the raw differences, 1 borrows months from years, and 2 or more also borrows
    // days from months. With Modo 2, 20/01/2026 to 05/03/2026 starts as 2 months and -15 days;
    // February lends 28, giving 1 month and 13 days. Days go first because their borrow can turn
    // the months negative.
    if (Modo >= 2 && dias < 0) {
        meses -= 1;
        dias += DataInicial.addYears(anos).addMonths(meses).daysInMonth();
    }
    if (Modo != 0 && meses < 0) {
        anos -= 1;
        meses += 12;
    }
    Resultado.Dias = dias;
    Resultado.Meses = meses;
    Resultado.Anos = anos;
}

int DiasEntreDatas(QDate Data1, QDate Data2)
{
    const qint64 d = Data1.daysTo(Data2);
    return int(d < 0 ? -d : d);
}

QDate AjustaDataDeEntrega(QDate inicio, int prazo, const QList<Feriado> &feriados,
                          const Cidade &destino)
{
    QDate data = inicio.addDays(prazo);
    const QDate limite = data.addDays(7);
    for (;;) {
        // Weekends are skipped before the limit is tested, so a date returned past the limit is
        // still a working day.
        if (data.dayOfWeek() >= 6) {
            data = data.addDays(1);
            continue;
        }
        if (data > limite)
            return data;
        const Feriado *f = nullptr;
        for (const Feriado &x : feriados)
            if (x.Data == data) {
                f = &x;
                break;
            }
        if (!f)
            return data;
        if (f->Tipo == u"NACIONAL" || (f->Tipo == u"ESTADUAL" && f->Uf == destino.Uf)) {
            data = data.addDays(1);
            continue;
        }
        if (Trim(f->Cidade) != destino.Nome || f->Uf != destino.Uf)
            return data;
        data = data.addDays(1);
    }
}

QDate CalculaPrazoDeEntrega(FontePrazoDeEntrega &fonte, const QString &CodigoDaCidadeOrigem,
                            const QString &CodigoDaCidadeDestino, const QString &Cliente)
{
    const QDate hoje = fonte.DataDoServidor();
    const Cidade origem = fonte.CidadePorCodigo(CodigoDaCidadeOrigem).value_or(Cidade{});
    const Cidade destino = fonte.CidadePorCodigo(CodigoDaCidadeDestino).value_or(Cidade{});

    QString cliente = Cliente;
    std::optional<QString> regiao = fonte.RegiaoDoCliente(cliente, CodigoDaCidadeDestino);
    if (!regiao) {
        regiao = fonte.RegiaoDoCliente(QStringLiteral("GENERICO"), CodigoDaCidadeDestino);
        cliente = regiao ? QStringLiteral("GENERICO") : QString();
    }
    if (cliente.isEmpty())
        return hoje;
    const int prazo = fonte.Prazo(origem.Nome, origem.Uf, regiao.value_or(QString()), cliente).value_or(0);
    if (prazo == 0)
        return hoje;
    // The eight days asked for here match the limit in AjustaDataDeEntrega; change both together.
    const QDate primeira = hoje.addDays(prazo);
    return AjustaDataDeEntrega(hoje, prazo, fonte.Feriados(primeira, primeira.addDays(7)), destino);
}

}  // namespace cv::shell
