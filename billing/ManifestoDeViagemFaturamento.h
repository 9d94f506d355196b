#pragma once
// "Impressao de Manifesto de Viagem para Faturamento": trip manifests found by number range or by
// origin, destination and trip date, each printed as the manifest report for billing
// (ImprimeManifestoFaturamento) once its branch of origin released it. The list, the branches and
// the report come through DataSetProvider_Geral of the general data server (the licence broker,
// which the finance module connects). Menu row Form_ManifestoDeViagemFaturamento.

#include "billing/OpcoesDoManifesto.h"

#include "platform/data/Provider.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::manifests { class PesquisaDeManifestos; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_ManifestoDeViagemFaturamento : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the connection module's licence broker, for the list and the report.
    explicit TForm_ManifestoDeViagemFaturamento(remote::ConnectionBroker *lista = nullptr, remote::ConnectionBroker *geral = nullptr,
                                                QWidget *parent = nullptr);
    ~TForm_ManifestoDeViagemFaturamento() override;

    data::ClientDataSet *ClientDataSet_ViagemManifesto, *ClientDataSet_Filial;
    QComboBox *ComboBox_PesquisarPor, *ComboBox_Origem, *ComboBox_Destino;
    QWidget *Panel_Numero, *Panel_OrigemDestino;
    QLineEdit *Edit_ManifestoInicial, *Edit_ManifestoFinal;
    QPushButton *BitBtn_Pesquisar, *dxBarButton_Imprimir, *dxBarButton_Configurar, *dxBarButton_Fechar;
    QTableView *DBGrid_ViagemManifesto;
    std::unique_ptr<OpcoesDoManifesto> opcoes;
    manifests::PesquisaDeManifestos *pesquisa;

    void PesquisarPorChange();
    void Edit_ManifestoInicialExit();
    void Edit_ManifestoFinalExit();
    void Pesquisar();
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool porNumero() const;
    void abreLista(const QString &sql, const data::Params &ps);
    ManifestoAImprimir atual() const;

    remote::ConnectionBroker *m_lista, *m_geral;
};

} // namespace cv::billing
