#pragma once
// "Detalhes" (TForm_DetalhesCarga): the documents under a node of a load tree, in the in-memory
// ClientDataSet_Pedidos, with their totals and the focused row's shipper and recipient. The
// caller fills it and shows it; nothing is read or written here.

#include <QDateTime>
#include <QDialog>

class QLabel;
class QTableView;
class QGroupBox;

namespace cv::data { class ClientDataSet; }

namespace cv::loads {

struct LinhaDoDetalhe {
    QString numero, tipo;
    QDateTime emissao;
    QString remetente, destinatario, endereco, bairro, cidade, uf;
    double peso = 0, valor = 0;
};

class TForm_DetalhesCarga : public QDialog {
    Q_OBJECT
public:
    explicit TForm_DetalhesCarga(QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Pedidos;
    QLabel *Item, *DetalhesItem, *StaticText_TotalPeso, *StaticText_TotalValor;
    QLabel *Label_Remetente, *Label_Destinatario;
    QGroupBox *Panel_Remetente, *Panel_Destinatario;
    QTableView *DBGrid_Pedidos;

    void adiciona(const LinhaDoDetalhe &linha);
    void defineCabecalho(const QString &item, const QString &descricao, double peso, double valor, bool comDestinatario);
    int mostra();

private:
    void mostraLinha();
};

} // namespace cv::loads
