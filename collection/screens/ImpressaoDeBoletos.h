#pragma once
// TForm_ImpressaoDeBoletos, "Impressão de Boletos": the second boleto path. Lists a boleto
// account's duplicatas (collection/ConsultasDosBoletos.h through the billing broker's generic
// provider) and hands them to the boleto component (collection/componente/ContaCorrente.h),
// which prints one boleto per page of the detail text; a first print takes its number from
// ProximoNossoNumeroConta and is recorded by GravaBloquetoImpresso after its last page. In
// "FATURAS PARA REMESSA" the component writes the remittance file, whose duplicatas
// GravaRemessaEnviada marks. Menu row Form_ImpressaoDeBoletos, whose right the methods ask again.
#include "collection/componente/RegrasDoBoleto.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::collection::componente { class ContaCorrente; }

namespace cv::collection::screens {

class TForm_ImpressaoDeBoletos : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ImpressaoDeBoletos(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                      QWidget *parent = nullptr);
    ~TForm_ImpressaoDeBoletos() override;

    QComboBox *ComboBox_Selecionar;
    QGroupBox *Panel_Fatura, *Panel_Emissao, *Panel_Lote, *RadioGroup_Remessa;
    QLineEdit *Edit_Empresa, *Edit_Serie, *Edit_FaturaInicial, *Edit_FaturaFinal;
    QDateEdit *DateTimePicker_EmissaoDuplicata, *DateTimePicker_EmissaoDuplicataFinal;
    QComboBox *DBComboBox_Lote;
    QRadioButton *RadioButton_PorFatura, *RadioButton_PorEmissao;
    QLabel *DBText_CodigoDaConta, *DBText_Banco, *DBText_Carteira, *DBText_Descricao;
    QToolButton *DBNavigator_Prior, *DBNavigator_Next;
    QPushButton *BitBtn_Pesquisar;
    QLineEdit *RxCalcEdit_Total;
    QCheckBox *CheckBox_Visualizar;
    QTableView *DBGrid_Conhecimento;
    QTableView *DBGrid_Remessa;   // the same grid place, over the remittance list
    QProgressBar *ProgressBar_Fatura;
    QPushButton *dxBarButton_Imprimir, *dxBarButton_Configurar, *dxBarButton_GeraArquivoRemessa, *dxBarButton_Ajuda,
        *dxBarButton_Fechar;

    data::ClientDataSet *ClientDataSet_Conta, *ClientDataSet_Lote, *ClientDataSet_Fatura, *ClientDataSet_Remessa;
    data::ClientDataSet *ClientDataSet_Dup, *ClientDataSet_Cliente, *ClientDataSet_Ctrc, *ClientDataSet_NFS;

    // The save dialog of the remittance ("Salvar Arquivo Remessa em"): the file chosen for the
    // name proposed, empty when cancelled. Tests replace it.
    std::function<QString(const QString &proposto)> escolheArquivoDeRemessa;

    componente::ContaCorrente *componente() const { return m_componente.get(); }

    void BitBtn_PesquisarClick();
    void dxBarButton_ImprimirClick();
    void dxBarButton_GeraArquivoRemessaClick();
    void ClientDataSet_ContaAfterScroll();
    // The logo file of a company: "Logotipo" + company + ".bmp" in the installation folder,
    // written again from the company's register when missing or older than today. Empty for a
    // company code that is not two digits or a company without a logo.
    QString arquivoDoLogotipo(const QString &empresa);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ComboBox_SelecionarChange();
    void RadioGroup_RemessaClick();
    componente::ContaDoBoleto contaAtual() const;
    componente::DuplicataDoBoleto duplicataDaLinha(const data::ClientDataSet *lista) const;
    void abreDuplicata();
    void imprime();
    void geraRemessa();
    remote::ConnectionBroker *m_faturamento, *m_licenca;
    std::unique_ptr<componente::ContaCorrente> m_componente;
    QString m_contador;         // the counter text of the last read
    QDateTime m_dataHora;       // the server's, read at every search
    QString m_sequencia;        // the remittance file's
    QList<componente::ConhecimentoDoDemonstrativo> m_conhecimentos;
    QList<componente::NotaDoDemonstrativo> m_notas;
    double m_desconto = 0;
    QString m_obsFatura;
};

// The duplicatas a call names, as the server methods read them: Empresa, Fatura, SerieDaFatura,
// Ordem and, when the rows carry a fifth value, NossoNumero.
data::DataPacket pacoteDeDuplicatas(const QList<QStringList> &linhas);

void registraTelaDeBoletos();

} // namespace cv::collection::screens
