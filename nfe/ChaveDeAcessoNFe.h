#pragma once
// TForm_ChaveDeAcessoNFe ("Chave de Acesso da NF-e"): the invoice entry's window for a new bill
// whose reader box is ticked. A key typed or read by a bar-code scanner (44 digits, its check
// digit verified as the box is left) is looked up in the received NF-e store (NFeRecebida,
// through the generic provider of the entry's operational server); found, it fills the entry's
// sender and recipient, its places and the invoice row (nfe::preencheEntradaDaNFe). The national
// portal is not reached from here: an NF-e not yet received is imported in "Importação de NF-e
// (XML)" first. Whoever opens the entry opens it.
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cv::data { class ProviderConnection; }
namespace cv::invoices { class TForm_NotaFiscalCadastro; }
namespace cv::ui { class MaskEdit; }

namespace cv::nfe {

inline constexpr auto kNFeNaoEncontrada =
    "NF-e não encontrada nos XML recebidos: importe o XML em Importação de NF-e (XML)";
inline constexpr auto kMascaraDaChave = "9999.9999.9999.9999.9999.9999.9999.9999.9999.9999.9999;1;_";

// The stored XML of the key; nothing when the store does not keep it.
std::optional<QString> xmlDaNFeRecebida(data::ProviderConnection *operacional, const QString &chave);
// The 44 digits of a typed, masked or scanned key; empty unless 44 digits with the right check digit,
// `porque` then saying why in Portuguese.
QString chaveDigitada(const QString &texto, QString *porque = nullptr);

class TForm_ChaveDeAcessoNFe : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ChaveDeAcessoNFe(invoices::TForm_NotaFiscalCadastro *entrada, QWidget *parent = nullptr);

    ui::MaskEdit *MaskEdit_Chave;
    QLineEdit *Edit_Captcha;
    QLabel *Label_Situacao;
    QPushButton *BitBtn_Confirmar, *BitBtn_Fechar;
    // Set by the entry from "Usar o modo automático de leitura da Imagem Captcha"; no captcha is read here.
    bool LeituraAutomatica = false;

    // Leaving the key box: false (the reason said) for a key that is not 44 digits with its digit.
    bool MaskEdit_ChaveExit();
    // Looks the key up and fills the entry; false when nothing was filled.
    bool BitBtn_ConfirmarClick();

private:
    invoices::TForm_NotaFiscalCadastro *m_entrada;
};

// Makes the invoice entry open this window for a new bill with the reader box ticked, and the
// entry's library check look for the received store.
void instalaChaveDeAcessoNaEntrada();

}  // namespace cv::nfe
