#pragma once
// TForm_TabelaDePrecoTransferencia: transfer prices from the session's branch to another branch
// or a partner carrier, with bands and client and region variants, kept through
// DataSetProvider_FreteRed (operational register server) and sent with ApplyUpdates(-1).
// ConsultaRegiao: the region look-up (DataSetProvider_RegioesLicensa, licence server).

#include <QWidget>
#include <functional>
#include <utility>

class QComboBox;
class QFormLayout;
class QTabWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBComboBox; }

namespace cv::freight {

// The base a value gets when its kind of calculation changes: "FIXO" is a fixed value; "%" and
// "*" need a base, "PESO" unless one was already chosen.
QString BaseParaTipo(const QString &tipo, const QString &baseAtual);

// (client, region code) of the region chosen; both empty when cancelled.
std::pair<QString, QString> ConsultaRegiao(const QString &tipoDePesquisa = QStringLiteral("REGIAO"), const QString &texto = QString(),
                                           const QString &titulo = QStringLiteral("Consulta Regiões"),
                                           remote::ConnectionBroker *licenca = nullptr);

class TForm_TabelaDePrecoTransferencia : public QWidget {
    Q_OBJECT
public:
    explicit TForm_TabelaDePrecoTransferencia(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *comercial = nullptr,
                                              remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_FreteRed, *ClientDataSet_FreteRedFx, *ClientDataSet_FreteRedCli, *ClientDataSet_FreteRedCliFx,
        *ClientDataSet_FreteRedReg, *ClientDataSet_FreteRedRegFx;
    QTabWidget *PageControl, *PageControl_Valores;

    void Abre();
    void Novo();
    bool Confirmar();
    void Cancelar();
    void Deletar();
    void NovoCliente();
    void NovaRegiao();
    // The ellipsis of the client and region lists: the look-up again for the current variant.
    void ConsultaCliente();
    void ConsultaRegiaoAtual();
    void ExcluiLinha(data::ClientDataSet *ds);   // a band or a variant
    bool VerificaOrigem();
    bool VerificaParceiro();

    // Replaceable in tests: the client and region look-ups.
    std::function<QString(const QString &, const QString &, const QString &)> consultaCliente;
    std::function<std::pair<QString, QString>(const QString &, const QString &, const QString &)> consultaRegiao;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *painelDeValores(data::ClientDataSet *ds, data::ClientDataSet *faixas, const char *nome);
    void mostraDestino();
    void carregaDestinos();

    remote::ConnectionBroker *m_operacional, *m_comercial, *m_licenca;
    bool m_aberta = false;
    ui::DBComboBox *m_destinoFilial = nullptr;
    ui::DBEdit *m_destinoCnpj = nullptr, *m_origem = nullptr;
    QWidget *m_painelCnpj = nullptr;
    QFormLayout *m_topo = nullptr;
};

} // namespace cv::freight
