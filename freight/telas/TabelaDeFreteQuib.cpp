/*
 * Lets the user choose a client, a branch and an order, then prints that client's freight routes
 * in two columns. LocalizaCliente fills cnpj, and Imprimir does nothing until it is set. Imprimir
 * has LeRotasPorSetor gather, filter and sort the whole list before ImprimeRotasPorSetor lays it
 * out. The sort and the layout depend on each other: a page ends when the branch of two
 * consecutive routes differs, so routes of one branch must arrive side by side. The combo texts go
 * straight to the reader, which compares them literally.
 */
#include "freight/telas/TabelaDeFreteQuib.h"

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace cv::freight {

using data::Param;

namespace {

data::DataPacket consulta(data::ProviderConnection &c, const QString &sql, const data::Params &p)
{
    return c.open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), sql, p, -1}).packet;
}

} // namespace

// Works route by route, with up to four further queries for each one. A look-up that finds nothing
// leaves its field empty or zero and the route goes on, so the branch filter at the end is the one
// thing that drops a route.
QList<RotaDoSetor> LeRotasPorSetor(data::ProviderConnection &c, const QString &cnpj, const QString &filial, const QString &ordem)
{
    QList<RotaDoSetor> rotas;
    const auto lidas = consulta(c, QStringLiteral("Select Tabela, Vigencia, Rota, ChaveDestino From TABELADEFRETEROTA where Tabela=:P0 and "
                                                  "Vigencia='000'"),
                                {Param{QStringLiteral("P0"), cnpj}});
    for (const auto &l : lidas.rows) {
        RotaDoSetor r;
        r.rota = l.value(2).toString().trimmed();
        r.chaveDestino = l.value(3).toString().trimmed();
        // ChaveDestino holds the state in its first two characters, one separator, then the city:
        // "SP CAMPINAS" gives Uf "SP" and Cidade "CAMPINAS".
        const auto cidade = consulta(c, QStringLiteral("Select CodigoDaCidade From CIDADE where Uf=:P1 and Cidade=:P2"),
                                     {Param{QStringLiteral("P1"), r.chaveDestino.left(2)}, Param{QStringLiteral("P2"), r.chaveDestino.mid(3, 60).trimmed()}});
        const QString codigo = cidade.rows.isEmpty() ? QString() : cidade.rows.first().value(0).toString().trimmed();
        // A city code of "000000" counts as no city, so such a route keeps an empty sector and
        // branch.
        if (!codigo.isEmpty() && codigo != QLatin1String("000000")) {
            const auto setor = consulta(c, QStringLiteral("Select Chave, Setor From SETORES where CodigoDaCidade=:P0"),
                                        {Param{QStringLiteral("P0"), codigo}});
            if (!setor.rows.isEmpty()) {
                r.setor = setor.rows.first().value(1).toString().trimmed();
                const auto grupo = consulta(c, QStringLiteral("Select Filial From GRUPOSETORES where Chave=:P0 and ((Proprietario is NUll) or "
                                                              "(Proprietario=''))"),
                                            {Param{QStringLiteral("P0"), setor.rows.first().value(0)}});
                if (!grupo.rows.isEmpty())
                    r.filial = grupo.rows.first().value(0).toString().trimmed();
            }
        }
        // The tariff is looked up with the values exactly as the route row returned them, not with
        // the trimmed copies kept in r.
        const auto valor = consulta(c, QStringLiteral("Select Valor From TABELADEFRETETARIFA where Tabela=:Tabela and Vigencia=:Vigencia and "
                                                      "Rota=:Rota"),
                                    {Param{QStringLiteral("Tabela"), l.value(0)}, Param{QStringLiteral("Vigencia"), l.value(1)},
                                     Param{QStringLiteral("Rota"), l.value(2)}});
        r.valor = valor.rows.isEmpty() ? 0 : valor.rows.first().value(0).toDouble();
        // The combo text starts with the branch code, so "01 ABC" is compared as "01". A route
        // whose branch was not found has an empty one and appears only under "TODAS".
        if (filial != QLatin1String("TODAS") && r.filial != filial.left(2))
            continue;
        rotas << r;
    }
    // Branch comes first whatever the order asked for, because the printing starts a page at each
    // change of branch. Routes equal in the chosen key keep the order in which they were read.
    std::stable_sort(rotas.begin(), rotas.end(), [&ordem](const RotaDoSetor &a, const RotaDoSetor &b) {
        if (a.filial != b.filial)
            return a.filial < b.filial;
        if (ordem == QLatin1String("ROTA"))
            return a.rota < b.rota;
        if (ordem == QLatin1String("SETOR"))
            return a.setor < b.setor;
        // Reached for any text other than "ROTA" and "SETOR", "NOME DO SETOR" included: sorts by
        // state and then city, as the key is written.
        return a.chaveDestino < b.chaveDestino;
    });
    return rotas;
}

// Fills the left column and then the right one before moving down a line. An empty list prints
// nothing, not even a heading, since headings are written on meeting a route.
void ImprimeRotasPorSetor(print::TextJob &job, const QList<RotaDoSetor> &rotas, const std::function<void(int)> &progresso)
{
    const QString regua(134, u'-');
    const QString titulos = QStringLiteral("ROTA    SETOR      FRETE %      UF CIDADE");
    int linha = 0;
    int coluna = 1;
    QString filial;
    bool primeira = true;
    // Starts a page and resets line, column and current branch together. The first call skips
    // newPage, so the job does not begin with a blank page.
    auto cabecalho = [&](const QString &f) {
        if (!primeira)
            job.newPage();
        primeira = false;
        job.printCentered(1, 67, QStringLiteral("RELACAO DE TABELA DE FRETE"));
        job.print(2, 1, regua);
        job.print(3, 1, titulos);
        job.print(3, 68, titulos);
        job.print(4, 1, regua);
        job.print(5, 1, QStringLiteral("FILIAL: ") + f);
        linha = 7;
        coluna = 1;
        filial = f;
    };
    for (const auto &r : rotas) {
        if (primeira || r.filial != filial || linha > 60)
            cabecalho(r.filial);
        job.print(linha, coluna, r.rota);
        job.print(linha, coluna + 8, r.setor);
        job.print(linha, coluna + 16, text::formatFloat(u"###,##0.00", r.valor).rightJustified(10));
        job.print(linha, coluna + 32, r.chaveDestino);
        if (coluna == 1) {
            coluna = 68;
        } else {
            coluna = 1;
            ++linha;
        }
        // The position comes from the element's address in the list, so r must stay a reference; a
        // copy would make the subtraction meaningless.
        if (progresso)
            progresso(int(&r - rotas.constData()) + 1);
    }
}

TForm_TabelaDeFreteQuib::TForm_TabelaDeFreteQuib(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(comercial ? comercial : shell::dmConexao().ConnectionBroker_Comercial)
{
    setObjectName(QStringLiteral("Form_TabelaDeFreteQuib"));
    setWindowTitle(QStringLiteral("Tabela de Frete"));
    // Closing deletes the form, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    consultaCliente = [](const QString &t, const QString &x, const QString &titulo) { return shell::ConsultaClienteBasica(t, x, titulo); };
    auto *v = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->addItem(QStringLiteral("TODAS"));
    // If the branches can't be read, the screen still opens with "TODAS" as the one choice.
    try {
        // The code must come first in the text, as LeRotasPorSetor takes the branch from its first
        // two characters.
        for (const auto &r : consulta(*m_comercial, QStringLiteral("Select Filial, Sigla From FILIAL order by Filial"), {}).rows)
            ComboBox_Filial->addItem(r.value(0).toString().trimmed() + u' ' + r.value(1).toString().trimmed());
    } catch (const data::RemoteError &) {
    }
    form->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    auto *cliente = new QLabel;
    cliente->setObjectName(QStringLiteral("Label_Cliente"));
    auto *localizar = new QPushButton(QStringLiteral("Clique aqui para localizar o Cliente"));
    localizar->setObjectName(QStringLiteral("BitBtn_Cliente"));
    form->addRow(QStringLiteral("Cliente"), cliente);
    form->addRow(localizar);
    ComboBox_Ordem = new QComboBox;
    ComboBox_Ordem->addItems({QStringLiteral("NOME DO SETOR"), QStringLiteral("SETOR"), QStringLiteral("ROTA")});
    form->addRow(QStringLiteral("Ordenar por:"), ComboBox_Ordem);
    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    form->addRow(ProgressBar);
    v->addLayout(form);
    auto *botoes = new QHBoxLayout;
    auto botao = [botoes](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    botoes->addStretch();
    auto *imprimir = botao("ToolButton_Imprimir", QStringLiteral("Imprimir"));
    // kept for the layout the users know; they do nothing here
    botao("ToolButton_Preview", QStringLiteral("Preview"));
    botao("ToolButton_Configurar", QStringLiteral("Configurar"));
    botao("ToolButton_Ajuda", QStringLiteral("Ajuda"));
    auto *fechar = botao("ToolButton_Fechar", QStringLiteral("&Fechar"));
    v->addLayout(botoes);
    connect(localizar, &QPushButton::clicked, this, [this, cliente] {
        LocalizaCliente();
        cliente->setText(cnpj + QStringLiteral("  ") + razaoSocial);
    });
    connect(imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_TabelaDeFreteQuib::LocalizaCliente()
{
    const QString achado = consultaCliente(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes"));
    // A cancelled search keeps the client chosen before.
    if (achado.isEmpty())
        return;
    cnpj = achado.left(20);
    const auto p = consulta(*m_comercial,
                            QStringLiteral("Select Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep From CLIENTE where Cnpj=:Cnpj"),
                            {Param{QStringLiteral("Cnpj"), cnpj}});
    razaoSocial = p.rows.isEmpty() ? QString() : p.rows.first().value(1).toString().trimmed();
}

// Returns false when no client is chosen, the read fails or the setup is refused; otherwise the
// result is that of closing the job.
bool TForm_TabelaDeFreteQuib::Imprimir()
{
    if (cnpj.isEmpty())
        return false;
    QList<RotaDoSetor> rotas;
    try {
        // Everything is read before the print job exists, so a remote failure leaves no
        // half-printed report.
        rotas = LeRotasPorSetor(*m_comercial, cnpj, ComboBox_Filial->currentText(), ComboBox_Ordem->currentText());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    print::TextSettings s;
    s.printer = print::PrinterModel::Epson;
    s.lines = 66;
    s.columns = 135;
    s.pitch = print::Pitch::S17cpp;
    s.title = QStringLiteral("RELATORIO DE TABELA DE FRETE");
    s.preview.enabled = true;
    print::TextJob job(s);
    if (!job.setup())
        return false;
    job.open();
    ProgressBar->setRange(0, int(rotas.size()));
    ProgressBar->setValue(0);
    ImprimeRotasPorSetor(job, rotas, [this](int n) { ProgressBar->setValue(n); });
    return job.close();
}

void TForm_TabelaDeFreteQuib::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F1)
        return;   // no help page for this screen
    QWidget::keyPressEvent(event);
}

} // namespace cv::freight
