#pragma once
// The route chooser TForm_LocalizarRota ("Rotas de Cálculo de Frete"): shown by the route
// location when several routes fit; OK takes the current route, anything else none. The
// tariff panel reads TabelaDeFreteTarifa of the current route (consultas::TarifasDaRotaEscolhida) through the operational
// server's generic provider (DataSetProvider_Geral).

#include "freight/LocalizaRota.h"
#include "freight/TabelaDeFrete.h"

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::freight {

class TForm_LocalizarRota : public QDialog {
    Q_OBJECT
public:
    // Null broker: the session's operational server, connected here when it is not.
    TForm_LocalizarRota(const QList<RotaDeFrete> &rotas, const QString &textoOrigem, const QString &textoDestino,
                        cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QGroupBox *Panel_Rotas;           // "Rotas do Conhecimento "
    QLabel *Label_Origem, *Label_Destino;
    QTableWidget *DBGrid_Rotas;
    QPlainTextEdit *DBMemo_ObservacaoRota;
    QGroupBox *Panel_Tarifa;          // "Tarifa"
    cv::data::ClientDataSet *ClientDataSet_Tarifa;
    QTableView *DBGrid_Tarifa;
    QPushButton *BitBtn_OK, *BitBtn_Sair, *BitBtn_Anterior, *BitBtn_Posterior;

    int rotaAtual() const;            // -1 without routes

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mostraRota(int linha);

    QList<RotaDeFrete> m_rotas;
};

// The chooser as the route location's choice: the screen shown through the modal runner.
class EscolhaPelaTela : public EscolhaDeRota {
public:
    explicit EscolhaPelaTela(cv::remote::ConnectionBroker *operacional = nullptr) : m_operacional(operacional) {}
    std::optional<qsizetype> escolhe(const QList<RotaDeFrete> &rotas, const QString &textoOrigem,
                                     const QString &textoDestino) override;

private:
    cv::remote::ConnectionBroker *m_operacional;
};

// Installs the screen as the program's route chooser unless one is installed.
void instalaEscolhaDeRota();

} // namespace cv::freight
