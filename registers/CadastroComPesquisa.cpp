#include "registers/CadastroComPesquisa.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "shell/ConsultaComum.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::registers {

CadastroComPesquisa::CadastroComPesquisa(cv::ui::RegisterConfig config, PesquisaDeCatalogo pesquisa, QWidget *parent)
    : RegisterScreen(std::move(config), parent), m_pesquisa(std::move(pesquisa))
{
    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    Edit_Pesquisa = new QLineEdit(barra);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    auto *ok = new QPushButton(QStringLiteral("OK"), barra);
    ok->setObjectName(QStringLiteral("Button_OK"));
    h->addWidget(Edit_Pesquisa, 1);
    h->addWidget(ok);
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    connect(Edit_Pesquisa, &QLineEdit::editingFinished, this, &CadastroComPesquisa::Pesquisar);
    connect(ok, &QPushButton::clicked, this, &CadastroComPesquisa::Todos);
}

void CadastroComPesquisa::showEvent(QShowEvent *event)
{
    RegisterScreen::showEvent(event);
    // The focus is set from the event loop, once the show event has been handled, so that nothing
    // done while showing takes it away again.
    QTimer::singleShot(0, Edit_Pesquisa, [e = Edit_Pesquisa] { e->setFocus(); });
}

void CadastroComPesquisa::Pesquisar()
{
    data::ClientDataSet *ds = dataSet();
    const QString texto = Edit_Pesquisa->text();
    try {
        // Pending changes are applied before the close, because the data set is about to be
        // refilled by another query.
        if (ds->changeCount() > 0)
            aplica();
        ds->close();
        if (texto.isEmpty()) {
            ds->setCommandText(QStringLiteral("Select * from %1").arg(m_pesquisa.tabela));
        } else {
            // Table and column names can't be parameters, so they are spliced in and must come
            // from code, not from the user. The typed text goes as P0, with the wildcard added
            // after the escaping: "CAR" is sent as "CAR%".
            ds->setCommandText(QStringLiteral("Select * from %1 where %2 Like :P0 ESCAPE '\\'").arg(m_pesquisa.tabela, m_pesquisa.descricao));
            ds->setParam(QStringLiteral("P0"), shell::EscapaLike(texto) + u'%');
        }
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ds->isEmpty()) {
        ui::showMessage(m_pesquisa.semLinhas);
        Edit_Pesquisa->setFocus();
        return;
    }
    grid()->setFocus();
}

void CadastroComPesquisa::Todos()
{
    // QLineEdit::clear does not emit editingFinished, so the search has to be called here.
    Edit_Pesquisa->clear();
    Pesquisar();
}

} // namespace cv::registers
