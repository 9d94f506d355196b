#pragma once
// TForm_CadastroChequeTaloes, "Cadastro de Talões de Cheques" (menu Form_CadastroChequeTaloes):
// the cheque books handed to the branches, a number range of one account per destination branch.
// The book comes from DataSetProvider_ChequeTaloes, the search list and the account list from
// DataSetProvider_Geral (RegrasDosTaloes.h); the save's checks (one active book per branch and
// account, no number in two books) run here and again on the server inside the save. The menu
// right opens it and is the provider's write right.

#include "shell/Padrao.h"

#include <QDate>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::cheques {

class TForm_CadastroChequeTaloes : public shell::TForm_Padrao {
    Q_OBJECT
public:
    explicit TForm_CadastroChequeTaloes(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    void Pesquisar();
    void AbreTalao(qint64 idTalao);
    void Novo();
    bool Confirmar();
    void Deletar();
    void SaiDoChequeInicial();
    void escolheModo();

    data::ClientDataSet *ClientDataSet_Pesquisa, *ClientDataSet_Contas;
    QComboBox *ComboBox_PesquisarPor;
    QStackedWidget *Panel_Filtro;
    QLineEdit *Edit_FilialDestinoPesquisa, *Edit_Numero;
    QLabel *Label_Numero;
    QDateEdit *DateEdit_De, *DateEdit_Ate;
    QPushButton *Button_PesquisarTaloes, *Button_ContaAnterior, *Button_ContaProxima;
    QTableView *DBGrid_Pesquisa;
    QLabel *Label_Banco, *Label_Agencia, *Label_Conta, *Label_DescricaoConta, *Label_FilialDestino;

protected:
    void showEvent(QShowEvent *e) override;
    bool handleKey(int key, Qt::KeyboardModifiers modifiers) override;

private:
    void mostraConta();
    void posicionaConta();
    void habilitaSetas();
    void moveConta(int passo);
    void moveLista(int passo);
    QString campoDoTalao(const char *nome) const;

    remote::ConnectionBroker *m_faturamento;
    bool m_abrindo = false;
};

} // namespace cv::finance::cheques
