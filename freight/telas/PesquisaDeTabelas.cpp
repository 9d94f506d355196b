#include "freight/telas/PesquisaDeTabelas.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/ConsultaComum.h"
#include "shell/Diversos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace cv::freight {

PainelDePesquisa CriaPainelDePesquisa(const QStringList &itens, const QString &itemCnpj)
{
    PainelDePesquisa p;
    p.painel = new QWidget;
    auto *h = new QHBoxLayout(p.painel);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Pesquisar por:")));
    p.por = new QComboBox;
    p.por->setObjectName(QStringLiteral("ComboBox_PesquisarPor"));
    p.por->addItems(itens);
    h->addWidget(p.por);
    p.texto = new ui::MaskEdit;
    p.texto->setObjectName(QStringLiteral("Edit_Pesquisa"));
    p.texto->setUpperCase(true);
    h->addWidget(p.texto, 1);
    p.pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    p.pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    h->addWidget(p.pesquisar);
    ui::MaskEdit *texto = p.texto;
    QObject::connect(p.por, &QComboBox::currentTextChanged, texto, [texto, itemCnpj](const QString &t) {
        texto->clear();
        texto->setEditMask(t == itemCnpj ? QStringLiteral("99.999.999/9999-99;1;_") : QString());
    });
    return p;
}

QTableView *CriaGradeDaTabelaGeral(QWidget *pai, data::ClientDataSet *ds)
{
    return shell::CriaGradeConsulta(pai, ds,
                                    {{QStringLiteral("Tabela"), QStringLiteral("Tabela"), 200, {}},
                                     {QStringLiteral("Cadastro"), QStringLiteral("Cadastro"), 100, QStringLiteral("dd/mm/yyyy")}},
                                    QStringLiteral("DBGrid_TabelaGeral"));
}

void PesquisaTabelasDeClientes(data::ClientDataSet &ds, PesquisaPor por, const QString &digitado, const QString &base,
                               const QString &juncao, const QString &naoEncontrado)
{
    const bool cnpj = por == PesquisaPor::Cnpj;
    if (digitado.trimmed().isEmpty() || (cnpj && shell::MascaraCnpjVazia(digitado)))
        return;
    if (!cnpj && !shell::ValidaTextoDePesquisa(digitado.trimmed()))
        return;
    ds.close();
    ds.params().clear();
    if (cnpj) {
        ds.setCommandText(base + QStringLiteral("Tab.Tabela = :Cnpj and Tab.Tabela=Cli.Cnpj") + juncao);
        ds.setParam(QStringLiteral("Cnpj"), shell::CpfDoTextoDoCnpj(digitado).trimmed());
    } else {
        const bool fantasia = por == PesquisaPor::Fantasia;
        ds.setCommandText(base + (fantasia ? QStringLiteral("Cli.Fantasia Like :Fantasia") : QStringLiteral("Cli.RazaoSocial Like :RazaoSocial")) +
                          QLatin1String(shell::ClausulaEscape) + QStringLiteral(" and Cli.Cnpj=Tab.Tabela") + juncao);
        ds.setParam(fantasia ? QStringLiteral("Fantasia") : QStringLiteral("RazaoSocial"), shell::EscapaLike(digitado.trimmed()) + u'%');
    }
    if (!shell::AbreComEspera(ds, QStringLiteral("Aguarde! Pesquisando Tabela de Clientes")) && ds.active())
        ui::showMessage(naoEncontrado);
}

} // namespace cv::freight
