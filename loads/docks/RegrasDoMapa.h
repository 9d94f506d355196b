#pragma once
// The load map's rules that need neither window nor database: whether a load of the map may
// have its delivery list made here, which RPA receipt a settlement names, and the driver's
// information text. The screen and its tests share them.

#include <QDate>
#include <QString>

namespace cv::loads::mapa {

inline constexpr auto TelaDoMapa = "Form_MapaDeCarga";
inline constexpr auto ProviderMotoristasAtivos = "DataSetProvider_AgendamentoDeCarga";
inline constexpr auto ProviderMotoristasDisponiveis = "DataSetProvider_MotoristasDisponiveis";
// the nested sets of a driver row
inline constexpr auto DetalheCargas = "SQLDataSet_Carga";
inline constexpr auto DetalheREsEmAberto = "SQLDataSet_REsAberto";
inline constexpr auto DetalheAcertos = "SQLDataSet_Acertos";
inline constexpr auto DetalheMapa = "SQLDataSet_MapaCarga";

inline constexpr auto Disponivel = "SIM";
inline constexpr auto Ocupado = "NAO";
inline constexpr auto REAguardandoImpressao = "AGUARDANDO IMPRESSAO";
inline constexpr auto REImpressa = "DOCUMENTO IMPRESSO";
// the map's own limit of open lists on a plate, whatever the branch's setting
inline constexpr int LimiteDeListasDoMapa = 2;

inline constexpr auto MsgCargaJaGerada = "Essa carga já teve uma relacação de entrega gerada!";
inline constexpr auto MsgCargaNaoPodeSerGerada = "Essa carga não pode ser gerada!";
inline constexpr auto MsgCargaComPedidos = "A relação de entrega não pode ser gerada pois essa carga possui pedidos.";
inline constexpr auto MsgDuasListasAbertas =
    "Esse veiculo tem duas (ou mais) relações de entrega em aberto. Baixe-as antes de continuar";
inline constexpr auto MsgREGerada = "Relação de Entrega Gerada com sucesso!";
inline constexpr auto MsgConfirmaDesvinculo = "Deseja realmente desvincular essa carga desse veículo/motorista?";

// "A relação de entrega só pode ser gerada pela filial que incluiu essa carga (XX) !"
QString msgREDeOutraFilial(const QString &filial);
// "Somente a filial responsável pela carga (XX) poderá desvinculá-la dessa carga."
QString msgDesvinculoDeOutraFilial(const QString &filial);
// "Esse recibo só pode ser impresso pela filial que o gerou (XX)"
QString msgReciboDeOutraFilial(const QString &filial);

// A load of the map as "Gerar Relação de Entrega" looks at it.
struct CargaParaAListaDoMapa {
    QString situacao, filial;
    QString filialDaSessao;
    bool temPedido = false;
    int listasAbertasDaPlaca = 0;
};
// The first of the map's five checks that stops the list, in their order; empty: it may go on.
QString verificaCargaDoMapa(const CargaParaAListaDoMapa &c);

// The receipt a settlement's movement situation names: "CONSTA NO RECIBO" at its start, the
// receipt's branch at characters 19-20 and its number at 23-30, as the receipts write it.
struct ReciboDoAcerto {
    bool consta = false;
    QString filial, numero;
};
ReciboDoAcerto reciboDoAcerto(const QString &situacaoDoMovimento);

// What the information text counts for a driver and the calendar's month.
struct InformacoesDoMotorista {
    QString nome;
    int documentosDoMes = 0;
    QDate mes;                       // any day of the calendar's month
    int acertos = 0;
    double totalDevido = 0;
    int listasEmAberto = 0;
    int cargasEmAberto = 0;
};
// "O motorista ... possui um total de N cargas em dezembro/2026" and, for each count that is
// not zero, the paragraph on settlements, open lists and loads, "\r\r" apart.
QString textoDeInformacoes(const InformacoesDoMotorista &i);

// A loading hour as the load keeps it: empty, or "hh:mm" of a time of day.
bool horaDeCarregamentoValida(const QString &hora);

} // namespace cv::loads::mapa
