#pragma once
// Date routines of the shared routines and the expected delivery date. Nothing here reads
// the workstation's clock: dates come in as arguments or from the server through the source.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace cv::shell {

// "Domingo 05/02/2026": the week-day name, a blank and the date.
QString DiaDaSemana(QDate Data);
// Day Dia of the month after Data, stepping back up to four days over days the month lacks;
// an invalid date when none of the five exists.
QDate DiaDoProximoMes(int Dia, QDate Data);

struct Diferenca {
    int Dias = 0, Meses = 0, Anos = 0;
};
void DiferencaEntreDatas(int Modo, Diferenca &Resultado, QDate DataInicial, QDate DataFinal);
int DiasEntreDatas(QDate Data1, QDate Data2);   // whichever comes first

// What the deadline calculation reads from the server.
struct Feriado {
    QString Tipo;      // "NACIONAL", "ESTADUAL" or a municipal kind
    QString Cidade;
    QString Uf;
    QDate Data;
};
struct Cidade {
    QString Nome;
    QString Uf;
};
class FontePrazoDeEntrega {
public:
    virtual ~FontePrazoDeEntrega() = default;
    virtual QDate DataDoServidor() = 0;
    virtual std::optional<Cidade> CidadePorCodigo(const QString &codigoDaCidade) = 0;
    // The client's region for the city (table RegioesNomeCidade); nullopt when no row.
    virtual std::optional<QString> RegiaoDoCliente(const QString &cliente,
                                                   const QString &codigoDaCidade) = 0;
    // Prazo of PRAZODEENTREGA; nullopt when no row or null.
    virtual std::optional<int> Prazo(const QString &cidadeOrigem, const QString &ufOrigem,
                                     const QString &codigoDaRegiao, const QString &cliente) = 0;
    // FERIADO rows with Data between the two dates, ordered by Data.
    virtual QList<Feriado> Feriados(QDate de, QDate ate) = 0;
};

// The expected arrival date: the server's date plus the deadline of the client's region
// (or the "GENERICO" one), moved past weekends and the holidays that apply to the
// destination. Errors of the source propagate to the caller.
QDate CalculaPrazoDeEntrega(FontePrazoDeEntrega &fonte, const QString &CodigoDaCidadeOrigem,
                            const QString &CodigoDaCidadeDestino, const QString &Cliente);
// The date arithmetic alone: from `inicio` + `prazo` days, over `feriados` (those up to
// seven days after the first candidate count).
QDate AjustaDataDeEntrega(QDate inicio, int prazo, const QList<Feriado> &feriados,
                          const Cidade &destino);

}  // namespace cv::shell
