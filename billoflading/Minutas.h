#pragma once
// The two screens that build documents of minutas, on one base: TForm_MotagemDeMinuta
// ("Montagem e Geração de Minutas") collects a branch's warehouse invoices of one sender and has
// the server assemble the minuta for a recipient found by store number; TForm_MinutaCtrc ("Gerar
// Conhecimento apartir da Minuta") opens a minuta by number and has the server make its bill of
// lading (for one installation the minuta itself becomes a bill awaiting printing). The lists
// live only on the screen until the server writes (AtualizaCnhRegimeEspecial).

#include <QWidget>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

class TForm_TelaDeMinuta : public QWidget {
    Q_OBJECT
public:
    enum class Tipo { Montagem, MinutaCtrc };

    data::ClientDataSet *ClientDataSet_Minuta;   // the list, in memory
    data::ClientDataSet *ClientDataSet_Geral;

    QLineEdit *Edit_Numero, *Edit_NumeroDaLoja, *Edit_Destinatario, *Edit_Obs1, *Edit_Obs2, *Edit_Obs3;
    QLabel *Label_TotalVolumes, *Label_TotalPeso, *Label_TotalValor;
    QDateEdit *DateTimePicker_Data;
    QFrame *Panel_Destinatario;
    QPushButton *BitBtn_Ok, *BitBtn_PesquisarDestinatario, *BitBtn_Gerar, *BitBtn_Fechar;
    QTableView *DBGrid_Minuta;

    // Leaving the number field: false when it is no number (message shown).
    bool Edit_NumeroExit();
    // Ok: false when nothing was found or added (message shown).
    bool Pesquisar();
    void RemoveNota();
    bool PesquisaDestinatario();
    void Gerar();
    QString cnpjDoDestinatario() const { return m_cnpjDestinatario; }

protected:
    TForm_TelaDeMinuta(Tipo tipo, remote::ConnectionBroker *operacional, QWidget *parent);
    void keyPressEvent(QKeyEvent *e) override;

private:
    void abreListaVazia();
    void somaTotais();
    void limpa();
    bool chamaServidor(const QString &tipo);
    bool pesquisaNota();
    bool pesquisaMinuta();
    void geraConhecimento();

    Tipo m_tipo;
    remote::ConnectionBroker *m_operacional;
    QString m_cnpjDestinatario, m_controleDaMinuta;
    qint64 m_volumes = 0;
    double m_peso = 0, m_valor = 0;
};

class TForm_MotagemDeMinuta : public TForm_TelaDeMinuta {
    Q_OBJECT
public:
    explicit TForm_MotagemDeMinuta(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
};

class TForm_MinutaCtrc : public TForm_TelaDeMinuta {
    Q_OBJECT
public:
    explicit TForm_MinutaCtrc(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
};

void registraTelasDeMinuta();

} // namespace cv::billoflading
