#pragma once
// The exchange with a shipper on the DataSul ERP, both ways, on the EDI server:
// TForm_RecepcaoEdiKelbuto ("Importação EDI - DataSul") imports a remittance as a batch, lets the
// clerk correct its recipients, releases it and generates its bills (ImportarRemessaDataSul,
// LiberarLoteDataSul, GerarConhecimentosDataSul, ExcluirLoteDataSul; the batch through
// DataSetProvider_EdiDataSul); TForm_ExpotacaoEdiKelbuto ("Exportação EDI - DataSul") writes the
// period's return file at the workstation from the generic provider's reads.
#include "edi/partners/DataSul.h"

#include <QDate>
#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DateEdit; class DBEdit; class MaskEdit; }

namespace cv::edi {

// The return file's contents for a shipper (CNPJ as the register holds it) and a period, read
// through the generic provider of `edi`; the bills are those printed at `filial`.
datasul::RetornoDataSul carregaRetornoDataSul(remote::ConnectionBroker *edi, const QString &filial, const QString &cnpj,
                                              const QDate &de, const QDate &ate);

class TForm_ExpotacaoEdiKelbuto : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ExpotacaoEdiKelbuto(remote::ConnectionBroker *edi = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_TipoDePesquisa = nullptr;
    ui::MaskEdit *Edit_Pesquisa = nullptr;
    QLineEdit *Edit_Cnpj = nullptr, *Edit_RazaoSocial = nullptr, *Edit_Arquivo = nullptr;
    ui::DateEdit *DateEdit_Inicio = nullptr, *DateEdit_Fim = nullptr;
    QPushButton *Button_Executar = nullptr, *Button_Fechar = nullptr;
    QProgressBar *ProgressBar = nullptr;

    // Leaving the search box: the client look-up with the kind and the text typed.
    void ConsultaRemetente();
    void MostraRemetente(const QString &cnpj);
    void Executar();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_edi = nullptr;
};

class TForm_RecepcaoEdiKelbuto : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RecepcaoEdiKelbuto(remote::ConnectionBroker *edi = nullptr, QWidget *parent = nullptr);

    QTabWidget *PageControl = nullptr;
    QLineEdit *Edit_Arquivo = nullptr;
    QPushButton *Button_Executar = nullptr, *Button_Consultar = nullptr, *Button_Liberar = nullptr, *Button_Gerar = nullptr;
    ui::DateEdit *DateEdit_Consulta = nullptr;
    QCheckBox *CheckBox_Todos = nullptr;
    QTableView *DBGrid_Lotes = nullptr, *DBGrid_Linhas = nullptr;
    QProgressBar *ProgressBar_Liberacao = nullptr;
    data::ClientDataSet *ClientDataSet_Lote = nullptr, *ClientDataSet_Linhas = nullptr, *ClientDataSet_Acerto = nullptr;
    // the correction row's boxes on "Acertos" (and shown again on "Gerar Conhecimentos")
    ui::DBEdit *DBEdit_Cnpj = nullptr, *DBEdit_Cidade = nullptr, *DBEdit_Uf = nullptr;
    QList<ui::DBEdit *> camposDoAcerto;

    void Executar();
    void Consultar();
    void Confirmar();
    void Deletar();
    void Liberar();
    void Gerar();
    QString chaveAtual() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QWidget *painelDoAcerto(QWidget *pai, bool editavel);
    void releLote(const QString &chave, const QString &sequencia = {});
    remote::ConnectionBroker *m_edi = nullptr;
};

}  // namespace cv::edi
