#pragma once
// The web-page screens: each opens its public page in the desktop's browser. The postal
// search picks its page from `ComboBox_Tipo`.

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class QComboBox;

namespace cv::shell {

struct PaginaWeb {
    const char *classe;
    const char *legenda;
    const char *endereco;
};
const QList<PaginaWeb> &paginasWeb();
// The postal search's entries and the page of each.
QStringList tiposDeConsultaDoCorreio();
QUrl enderecoDaConsultaDoCorreio(int indice);

// Opens URLs; tests replace it.
void setAbreEndereco(std::function<bool(const QUrl &)> abre);
// Opens `url` through that opener; false when the desktop could not open it.
bool abreEndereco(const QUrl &url);

class TForm_PaginaWeb : public QWidget {
    Q_OBJECT
public:
    TForm_PaginaWeb(const PaginaWeb &pagina, QWidget *parent = nullptr);
    QUrl endereco() const { return m_endereco; }
    void abre(const QUrl &url);
    QComboBox *ComboBox_Tipo = nullptr;   // postal search only

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QUrl m_endereco;
};

// Registers every web-page screen by class name.
void registraPaginasWeb();

} // namespace cv::shell
