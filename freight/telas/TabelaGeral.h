#pragma once
// The general freight-table pickers: TForm_TabelaGeral ("Tabela Geral") for the invoice entry
// and TForm_TabelaGeralCotacao for the quotation, over the general tables of the commercial
// server (generic provider).

#include <QDialog>

class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::freight {

inline constexpr auto kConsultaTabelaGeral =
    "Select Tabela,Cadastro, Observacao1 From TABELADEFRETE where TipoDeTabela='TABELA GERAL'";

class TForm_TabelaGeral : public QDialog {
    Q_OBJECT
public:
    // Null broker: the session's commercial server.
    explicit TForm_TabelaGeral(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_TabelaGeral;
    QTableView *DBGrid_TabelaGeral;
    QPushButton *Button_OK, *Button_Cancelar, *Button_Fechar;   // Escape: "&Fechar"

    QString tabelaEscolhida() const;   // the current row's Tabela, trimmed

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

class TForm_TabelaGeralCotacao : public TForm_TabelaGeral {
    Q_OBJECT
public:
    explicit TForm_TabelaGeralCotacao(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
};

// Shows the picker; the table taken with OK, or empty.
QString EscolheTabelaGeral(bool cotacao, cv::remote::ConnectionBroker *comercial = nullptr);

} // namespace cv::freight
