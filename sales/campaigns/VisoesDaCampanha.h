#pragma once
// The campaign entry's three read-only views of its current campaign and brand: the brand's
// stores with their materials, the conference report of them, and the balance each material
// has against what the campaign takes. They read through the entry's commercial connection.

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"

#include <QDialog>
#include <QString>
#include <memory>

class QLabel;
class QTableView;
class QVBoxLayout;

namespace cv::data { class ClientDataSet; }
namespace cv::print { class PacketRowSource; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

// The brand's stores of a campaign (DataSetProvider_CampDestinoImp, materials nested) in one of
// the three orders: 0 "Digitação", 1 "Nome Loja", 2 "Numero Loja". Empty when none; a server
// error is shown and gives none either.
bool leLojasDaBandeira(data::ClientDataSet &lojas, const QString &filial, const QString &campanha, const QString &bandeira, int ordem);

// The balance list's grid (code, material, quantity in the protocols, the material's balance) and
// the red note of a campaign still open, laid at the end of `v`; the balance view and the
// balance follow-up share them.
QTableView *gradeDosSaldos(QWidget *pai, data::ClientDataSet *saldos);
void notaDaCampanhaAberta(QWidget *pai, QVBoxLayout *v, QLabel *&obs1, QLabel *&obs2);

class TForm_VisualizarLoja : public QDialog {
    Q_OBJECT
public:
    TForm_VisualizarLoja(data::ClientDataSet *lojas, const QString &numero, const QString &descricao, double totalGeral,
                         QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_CampDestinoImp = nullptr;
    QTableView *DBGrid_Lojas = nullptr, *DBGrid_Produtos = nullptr;
    QLabel *Label_TotalGeral = nullptr;

    // "Fechar": the store current in the view, handed back to the entry screen.
    void Fechar();
    QString lojaEscolhida() const { return m_escolhida; }

    // Reads the brand's stores of the entry's current campaign and shows them; answers the store
    // current when the view was closed (empty when there was nothing to show).
    static QString abre(remote::ConnectionBroker *comercial, const data::ClientDataSet &campanha, const QString &bandeira, int ordem,
                        double totalGeral, QWidget *parent);

private:
    QString m_escolhida;
};

class TForm_RelatorioParaConferencia {
public:
    // The stores (as leLojasDaBandeira reads them) under the company's name; "TOTAL DE LOJAS"
    // counts the stores listed, "TOTAL DE PRODUTOS" is the campaign's total quantity.
    TForm_RelatorioParaConferencia(const data::DataPacket &lojas, const QString &empresa, const QString &numero, const QString &descricao,
                                   const QDateTime &emissao, double totalGeral, const QDateTime &agora);
    ~TForm_RelatorioParaConferencia();

    print::Report QuickRep_Conferencia;
    int totalDeLojas() const { return m_totalDeLojas; }

    static void abre(remote::ConnectionBroker *comercial, const data::ClientDataSet &campanha, const QString &bandeira, int ordem,
                     double totalGeral, int itensGeral, QWidget *parent);

private:
    data::DataPacket m_lojas;
    std::unique_ptr<print::PacketRowSource> m_linhas;
    int m_totalDeLojas = 0;
};

class TForm_DisponibilidadeDeSaldo : public QDialog {
    Q_OBJECT
public:
    TForm_DisponibilidadeDeSaldo(data::ClientDataSet *saldos, const QString &numero, const QString &descricao, bool liberada,
                                 QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Saldos = nullptr;
    QTableView *DBGrid_Saldos = nullptr;
    QLabel *Label_Obs1 = nullptr, *Label_Obs2 = nullptr;

    static void abre(remote::ConnectionBroker *comercial, const QString &filial, const QString &numero, const QString &descricao,
                     QWidget *parent);
};

} // namespace cv::sales
