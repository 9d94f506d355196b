#pragma once
// "Gerar arquivo para entregra": the state tax file of a branch and period, one record 70 per
// bill with one record 71 per invoice it carries. Reads only: the declarant on the licence
// server, the branches on the operational one, the count, bills and invoices on the registers'
// one, all through the generic provider and the named statements of tax/Consultas.h; the file
// goes where the save dialog chose, through the one text-file writer. Opened by the menu row
// "Form_GeraArquivoSintegra".
#include <QDate>
#include <QHash>
#include <QList>
#include <QWidget>

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::tax::sintegra {

class TSintegra;

// The house number as the file takes it from the branch's "Numero": its leading digits (four at
// most) and the rest as the complement; "123A" is 123 and "A", "12345" is 1234 and nothing.
struct NumeroDoEndereco {
    int numero = 0;
    QString complemento;
};
NumeroDoEndereco numeroDoEndereco(const QString &numero);

class TForm_GeraArquivoSintegra : public QWidget {
    Q_OBJECT
public:
    // Null brokers: dmConexao's, by module.
    explicit TForm_GeraArquivoSintegra(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                       remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
    ~TForm_GeraArquivoSintegra() override;

    QGroupBox *rgOperacao = nullptr, *rgFinalidade = nullptr;
    ui::MaskEdit *edData01 = nullptr, *edData02 = nullptr;
    QComboBox *ComboBox_Filial = nullptr;
    QLineEdit *Edit_Responsavel = nullptr;
    QPushButton *btnGerar = nullptr, *btnCancela = nullptr;
    // The component; kept apart so this header stays light.
    std::unique_ptr<TSintegra> Sintegra;
    data::ClientDataSet *ClientDataSet_Empresa = nullptr, *ClientDataSet_Filial = nullptr, *ClientDataSet_ContarRegistros = nullptr,
                        *ClientDataSet_Conhecimento = nullptr, *ClientDataSet_NotaFiscal = nullptr;

    int indiceDe(const QGroupBox *grupo) const;
    void defineIndice(QGroupBox *grupo, int indice);
    // The number of times the bills were selected from the server (a run with the same choices
    // reuses the open selection).
    int selecoes() const { return m_selecoes; }

    void btnGerarClick();
    void btnCancelaClick();
    void SintegraErro(const QString &aErro);

protected:
    void showEvent(QShowEvent *e) override;

private:
    struct Nota {
        QString numero;
        double valor = 0;
    };
    void FormCreate();
    bool seleciona(int operacao, const QString &filial, const QDate &inicio, const QDate &fim);
    void preencheComponente(int operacao, const QDate &inicio, const QDate &fim);
    remote::ConnectionBroker *m_licenca, *m_operacional, *m_cadastro;
    // The declarant as read on creation, cut to the component's widths.
    QString m_razao, m_cnpj, m_inscricao, m_endereco, m_complemento, m_bairro, m_municipio, m_cep, m_uf, m_fax, m_fone, m_responsavel;
    int m_numero = 0;
    QDate m_hoje;
    // The last selection, reused while its choices stand.
    bool m_selecaoAberta = false;
    int m_ultimaOperacao = -1;
    QString m_ultimaFilial;
    QDate m_ultimoInicio, m_ultimoFim;
    int m_contagem = 0, m_selecoes = 0;
    QHash<QString, QList<Nota>> m_notas;   // by FilialLancamento + Controle
};

void registraTelasSintegra();

}  // namespace cv::tax::sintegra
