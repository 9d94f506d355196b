#pragma once
// "Filtrar carga" (TForm_FiltrarCarga): the shippers and recipients the older load screen filters
// its documents by, kept in two lists the calling screen owns and binds here. Clients are chosen
// through the client look-up and read from the general data server; the dialog writes nothing to
// the server.

#include <QDialog>

#include <functional>

class QTableView;
class QPushButton;

namespace cv::data { class ClientDataSet; class ProviderConnection; }

namespace cv::loads {

class TForm_FiltrarCarga : public QDialog {
    Q_OBJECT
public:
    explicit TForm_FiltrarCarga(data::ProviderConnection *licenca, QWidget *parent = nullptr);

    // DataSource_Remetente and DataSource_Destinatario: the caller's lists (Cnpj, Nome, Bairro,
    // Cidade, Uf), opened here when closed.
    void defineListas(data::ClientDataSet *remetentes, data::ClientDataSet *destinatarios);
    bool remetentesMudaram() const { return m_remetentesMudaram; }
    bool destinatariosMudaram() const { return m_destinatariosMudaram; }

    void incluiRemetente() { inclui(false); }
    void incluiDestinatario() { inclui(true); }
    void excluiRemetente() { exclui(false); }
    void excluiDestinatario() { exclui(true); }

    QTableView *DBGrid_Remetente, *DBGrid_Destinatario;
    QPushButton *BitBtn_IncluiRemetente, *BitBtn_ExcluiRemetente, *BitBtn_IncluiDestinatario, *BitBtn_ExcluiDestinatario,
        *BitBtn_Fechar;
    std::function<QString(const QString &tipo, const QString &texto, const QString &titulo)> consultaCliente;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void inclui(bool destinatario);
    void exclui(bool destinatario);
    void habilita();
    data::ClientDataSet *lista(bool destinatario) const { return destinatario ? m_destinatarios : m_remetentes; }
    data::ProviderConnection *m_licenca;
    data::ClientDataSet *m_remetentes = nullptr, *m_destinatarios = nullptr;
    bool m_remetentesMudaram = false, m_destinatariosMudaram = false;
};

} // namespace cv::loads
