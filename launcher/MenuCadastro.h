#pragma once
// TForm_CadastroDeMenu "Cadastro de Menus do Sistema": the Menu rows of a module and of
// "Comum" (DataSetProvider_MenuCadastro on ConnectionBroker_Licenca; new rows get their Id
// from the server). "MASTER" only; the server's ConsultaMenuCadastro checks it again.

#include "platform/ui/DataTreeView.h"
#include "platform/ui/RegisterScreen.h"

class QComboBox;

namespace cv::remote { class ConnectionBroker; }

namespace cv::launcher {

// The level code template: seven levels, 3 digits each and 6 at the last.
inline constexpr auto ModeloDeConta = "999.999.999.999.999.999.999999";
// The edit mask of a level (1..7): the template up to the level's group, every digit required.
QString mascaraDoNivel(int nivel);
// The parent's code: the code without its last group ("" at the first level).
QString contaDoPai(const QString &conta);

class TForm_CadastroDeMenu : public ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CadastroDeMenu(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_CadastroDeMenu() override;

    QComboBox *ComboBox_Modulo;
    QComboBox *ComboBox_Nivel;
    cv::ui::DataTreeView *TreeView_Visualizar;
    cv::ui::DataTreeView *TreeView_Diagrama;

    void Visualizar();
    void NivelChange();
    // The Id of the row of `conta` in the module or "Comum"; empty when none.
    QString IdDaConta(const QString &conta, const QString &modulo);

protected:
    void showEvent(QShowEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca;
    bool m_lido = false;
};

} // namespace cv::launcher
