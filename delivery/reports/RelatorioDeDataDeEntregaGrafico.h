#pragma once
// TForm_RelatorioDeDataDeEntregaGrafico ("Relatório de Conhecimento Aguardando Entrega"): the
// filter of the awaiting-delivery reports over a period always given, shown as a page report
// whose late bills stand out in red (TForm_RelatorioDeDataDeEntregaGraficoRel), then, on
// request, written as "CT-e_AguardandoEntrega.xlsx" in the installation folder and opened.
// Selection through DataSetProvider_Geral on ConnectionBroker_Licenca; the server's date
// (DataDoServidor) for the delay and the forecast's colour. Menu row
// Form_RelatorioDeDataDeEntregaGrafico.

#include "delivery/reports/RelatorioDeDataDeEntrega.h"
#include "platform/data/DataPacket.h"

#include <memory>

namespace cv::print { class Report; class PacketRowSource; }

namespace cv::delivery {

// The report window: keeps the server's date read when it is created and lays the report over
// the screen's rows.
class TForm_RelatorioDeDataDeEntregaGraficoRel : public QObject {
    Q_OBJECT
public:
    TForm_RelatorioDeDataDeEntregaGraficoRel(remote::ConnectionBroker *licenca, const data::DataPacket &linhas,
                                             aguardando::CabecalhoDoGrafico cabecalho, QObject *parent = nullptr);
    ~TForm_RelatorioDeDataDeEntregaGraficoRel() override;

    QDate dataDoServidor() const { return m_dataDoServidor; }
    print::Report &relatorio() { return *m_relatorio; }
    void previa();

private:
    QDate m_dataDoServidor;
    std::unique_ptr<print::PacketRowSource> m_linhas;
    std::unique_ptr<print::Report> m_relatorio;
};

class TForm_RelatorioDeDataDeEntregaGrafico : public TelaDeDataDeEntrega {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeDataDeEntregaGrafico(remote::ConnectionBroker *licenca = nullptr,
                                                   remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    void Imprimir() override;
    // The rows of the last run, as the report and the spreadsheet read them.
    const data::DataPacket &linhas() const { return m_linhas; }

private:
    data::DataPacket m_linhas;
};

void registraTelaDeDataDeEntregaGrafico();

} // namespace cv::delivery
