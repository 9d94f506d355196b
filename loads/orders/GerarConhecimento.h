#pragma once
// Lançamento de Conhecimentos: a depositor's warehouse entry invoices without a bill, listed by
// sender at the session's branch; the cubage factor applied by the logistics server
// (AplicaFatorDeCubagem), and the ticked invoices of one sender and recipient priced with the
// payer's freight table and billed by the promotional server's GerarConhecimento, which reads
// the invoices again and links them to the bill. Menu right Form_GerarConhecimento.

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QDoubleSpinBox;

namespace cv::data { class ClientDataSet; }
namespace cv::freight { struct EntradaDaRota; struct EntradaDoFrete; struct TFrete; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::loads::orders {

// A row of the invoice list as the calculation reads it.
struct NotaParaAgrupar {
    QString filialLancamento, controle, serie, notaFiscal, cnpjRemetente, cnpjDestinatario, freteCifFob;
    QString remUF, desUF, remClassFiscal, desClassFiscal;
    double volumes = 0, pesoBruto = 0, pesoCubado = 0, cubagem = 0, totalDaNota = 0;
    bool selecionado = false, paletizado = true;
};

// The ticked invoices that share one bill, in list order, and their sums; `recusa` is the
// message that ends the calculation when they cannot.
struct Agrupamento {
    QList<NotaParaAgrupar> notas;
    double volumes = 0, pesoBruto = 0, totalDaNota = 0, cubagem = 0;
    QString recusa;
};
Agrupamento agrupaNotas(const QList<NotaParaAgrupar> &lista);

// Only "2" is FOB; "1", empty or anything else is CIF.
bool freteFob(const QString &freteCifFob);

// What the calculation asks the database, so it can be followed without a server.
struct FontesDoCalculo {
    std::function<QString(const QString &sql, const QList<std::pair<QString, QString>> &params)> valor;
    // empty: the freight engine's route location and calculation over the operational server
    std::function<QString(const freight::EntradaDaRota &)> localizaRota;
    std::function<bool(const freight::EntradaDoFrete &, freight::TFrete &)> calculaFrete;
};

// "Calcular" from the grouping to the arguments of GerarConhecimento; `recusa` set ends it with
// that message.
struct CalculoDoConhecimento {
    QList<QVariant> argumentos;
    QString recusa;
};
CalculoDoConhecimento calculaConhecimento(const QList<NotaParaAgrupar> &lista, const FontesDoCalculo &fontes);

class TForm_GerarConhecimento : public QWidget {
    Q_OBJECT
public:
    explicit TForm_GerarConhecimento(remote::ConnectionBroker *logistica = nullptr, remote::ConnectionBroker *promocional = nullptr,
                                     QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_NotaFiscal = nullptr;
    QTableView *DBGrid_NotaFiscal = nullptr;
    ui::MaskEdit *MaskEdit_Cnpj = nullptr;
    QDoubleSpinBox *Edit_Fator = nullptr;
    QLineEdit *Edit_LocalizarNota = nullptr, *Edit_TotalDeNotas = nullptr;
    QLabel *Label_Remetente = nullptr, *Label_Pesos = nullptr;
    QPushButton *Button_LocalizarCliente = nullptr, *Button_AplicarFator = nullptr, *Button_Calcular = nullptr;

    void LocalizarCliente();
    void AplicarFator();
    void Calcular();
    void alternaAgrupar();
    QList<NotaParaAgrupar> lista() const;

private:
    void mostraLinha();
    void consultaNotaDeEntrada();
    remote::ConnectionBroker *m_logistica, *m_promocional;
    QString m_remetente;
};

void registraTelaGerarConhecimento();

} // namespace cv::loads::orders
