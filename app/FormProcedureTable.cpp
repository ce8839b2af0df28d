#include "app/FormProcedureTable.h"

#include "browser/BrowserProcedures.h"
#include "framework/FormProcedure.h"
#include "viewer/ViewerFileList.h"
#include "viewer/ViewerProcedures.h"

void RegisterFormProcedures()
{
    FormRegistry::Clear();
    const struct
    {
        QStringList names;
        FormProcedure procedure;
    } childForms[] = {
        {{"PixaroFORMTOPPROC"}, PixaroFORMTOPPROC},
        {{"PixaroDRVLISTFORMPROC"}, PixaroDRVLISTFORMPROC},
        {{"PixaroFORMLEFTPROC"}, PixaroFORMLEFTPROC},
        {{"PixaroFORMBOTPROC"}, PixaroFORMBOTPROC},
        {{"PixaroMENUCLASS1PROC"}, PixaroMENUCLASS1PROC},
        {{"PixaroMENUCLASS2PROC"}, PixaroMENUCLASS2PROC},
        {{"PixaroMenuClass3PROC"}, PixaroMenuClass3PROC},
        {{"PIXARODRIVELISTLOCALMENUCLASSPROC", "PIXAROPATHLISTLOCALMENUCLASSPROC", "PIXAROChangeViewLOCALMENUCLASSPROC",
          "PIXAROCopyPasteLOCALMENUCLASSPROC", "PIXAROSKINMENULOCALMENUCLASSPROC",
          "PIXAROMP3ALBUMMENULOCALMENUCLASSPROC"},
         PixaroLOCALMENUCLASSPROC},
        {{"AlbumBasketTOPFORMPROC"}, {}},
        {{"VIEWIMAGEFORMTOPPROC"}, VIEWIMAGEFORMTOPPROC},
        {{"VIEWIMAGEFORMBOTPROC"}, VIEWIMAGEFORMBOTPROC},
        {{"VIEWIMAGEFILELISTLOCALMENUCLASSPROC"}, VIEWIMAGEFILELISTLOCALMENUCLASSPROC},
        {{"PROGBARFORMPROC"}, {}},
    };
    for (const auto& row : childForms)
        FormRegistry::Register(FormType::TForm, row.names, row.procedure);
    for (const char* name : {"FINDIMAGEFORMPROC", "SLIDESHOWFORMPROC", "ABOUTPIXAROFORMPROC", "BATCHRENAMEFORMPROC",
                             "DriveDirMSFORMPROC", "GETUSERTEXTTOPFORMPROC"})
        FormRegistry::Register(FormType::TFormModal, {name});
}
