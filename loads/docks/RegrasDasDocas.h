#pragma once
// The dock schedule's and the batch labels' rules that need neither window nor database: which
// slots a creation request makes, the colour a dock is drawn in, and the label format a batch
// number prints as. The server method and the screens share them, so what a test pins here is
// what the warehouse gets.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

namespace cv::loads::docas {

// One request of "Nova Agenda para Docas".
struct PedidoDeAgenda {
    QList<int> docas;
    QDate dataInicial, dataFinal;
    QTime horaInicial, horaFinal;
    int intervalo = 30;                 // minutes
    bool pausa = false;
    QTime pausaInicial, pausaFinal;     // a slot at pausaInicial is skipped, one at pausaFinal kept
    bool sabados = false, domingos = false;
};

inline constexpr int IntervaloMinimo = 30;
inline constexpr int IntervaloMaximo = 720;

inline constexpr auto MensagemSemDoca = "Selecione ao menos uma Doca.";
inline constexpr auto MensagemDataInicialMaior = "A Data Incial não pode ser maior que a data Final.";
inline constexpr auto MensagemAgendaExistente =
    "A agenda já possui horários para essas docas nesse período. Nenhum horário foi criado.";

// What stops a request before anything is read, in the dialog's order; empty when it may go on.
// A final date equal to the start date is one day's agenda.
QString erroDoPedido(const PedidoDeAgenda &p);

struct HorarioDeDoca {
    int doca = 0;
    QDateTime data;     // the slot's day and time
    QString hora;       // "hh:mm"
    bool operator==(const HorarioDeDoca &o) const { return doca == o.doca && data == o.data && hora == o.hora; }
};

// The slots of a valid request in time order, the docks in ascending order within each time:
// Monday to Friday always, Saturday and Sunday by choice; a day's slots from the start hour
// stepping by the interval while not past the final hour, every day starting again at the
// start hour; with the pause, the slots from its start up to (not including) its end are left out.
QList<HorarioDeDoca> horariosDaAgenda(const PedidoDeAgenda &p);

// The colour index of a dock in the agenda's 14-colour table (0 aqua ... 13 yellow): the number
// reduced by 13 until it is at most 13, so dock 14 shares dock 1's colour.
int indiceDaCorDaDoca(int doca);
// The colour's name as Qt knows it.
QString corDaDoca(int doca);

// Batch numbers: twelve digits, zero-padded, counted per branch.
inline constexpr int DigitosDoLote = 12;
QString numeroDoLote(qint64 n);
// The most labels one run reserves: a typing slip never ties up thousands of numbers.
inline constexpr int MaximoDeEtiquetas = 500;

// One label format in the label printer's command language, Windows-1252 with CR LF: the
// firm's caption and the Interleaved 2 of 5 bar code of the branch followed by the batch.
QByteArray etiquetaDoLote(const QString &filial, const QString &lote);

} // namespace cv::loads::docas
